#pragma once
// Service: an engine system that the World owns and calls at fixed points of the frame (input,
// physics, tweens, rendering), or a plain facility reached through World::service<T>()
// (preferences, audio, the application).

namespace engine {

class Service {
  public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // Before anything else in a frame (input is read here).
    virtual void beginFrame() {}
    // Every fixed step, after the components' fixedUpdate (physics and its callbacks).
    virtual void fixedStep(float /*seconds*/) {}
    // After updates, coroutines and timers, before late updates (tweens).
    virtual void afterUpdate() {}
    // After late updates: draw the frame and the overlays.
    virtual void render() {}
    // After the end-of-frame waits, before destruction and scene loading.
    virtual void endFrame() {}
};

}  // namespace engine
