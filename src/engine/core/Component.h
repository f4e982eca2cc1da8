#pragma once
// Component: the unit of behaviour attached to a GameObject. Game classes derive from
// Behaviour<T> (Behaviour.h), which supplies the class table and cloning.
//
// Lifecycle, in the order the engine calls it:
//   awake()        once, when the component first sits in an active hierarchy; for objects built
//                  together (a scene, a clone) only after all of them exist
//   onEnable()     each time it becomes enabled in an active hierarchy (right after awake)
//   start()        once, at the beginning of the next frame, before its first fixedUpdate/update
//   fixedUpdate()  every fixed step of 0.02 s of game time, before physics
//   update()       every frame
//   lateUpdate()   every frame, after updates, coroutines and tweens
//   onDisable()    each time it stops being enabled in an active hierarchy
//   onDestroy()    once, when the engine destroys it (end of the frame of destroy())
// Contact, trigger, pointer and overlay calls come from the physics, UI and render layers.

#include <cstdint>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace engine {

class ClassInfo;
class GameObject;
class Transform;
class World;
struct Collision2D;
class Collider2D;
class TriggerVolume;
struct PointerEvent;

// Which per-step calls a class overrides, so that the frame loop visits only those.
enum StepHooks : std::uint8_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
};

class Component : public Lifetime {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    // A disabled component gets no per-step calls; messages still reach it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const;

    // Destroys this component at the end of the frame.
    void destroy();

    virtual const ClassInfo& classInfo() const = 0;
    virtual std::uint8_t stepHooks() const = 0;

    // Coroutines owned by this component: they stop when it is destroyed or its object is
    // deactivated. start runs the routine at once up to its first co_await.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls the message `method` on this component after `delay` seconds of game time, then
    // every `period` seconds (period <= 0: once). Timers stop with the component.
    void invokeRepeating(Message method, float delay, float period);
    void cancelInvokes();

    // Lifecycle and event calls; see the header comment.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onTriggerEnter(TriggerVolume&) {}
    virtual void onTriggerStay(TriggerVolume&) {}
    virtual void onTriggerExit(TriggerVolume&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPostRender() {}

    // Makes a copy of this component on `target` (cloning an object). The copy gets the same
    // settings; runtime state starts fresh, as for a component built from scene data.
    virtual Component& cloneOnto(GameObject& target) const = 0;

  protected:
    // For engine components whose state is more than their settings: copy the rest here.
    virtual void copyStateFrom(const Component&) {}

  private:
    friend class GameObject;
    friend class World;
    template <class T, class Base>
    friend class Behaviour;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyPending_ = false;
    bool awaitingBuild_ = false;  // made inside World::beginBuild(), not yet awake
    bool listed_ = false;         // wants its per-step calls
    bool inStepLists_ = false;    // present in the World's per-step lists
};

}  // namespace engine
