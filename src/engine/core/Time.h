#pragma once
// Frame time, game time, unscaled time and the time scale. Game time advances by the frame time
// times the scale; a scale of 0 stops it, and with it physics, timers, waits and tweens that run
// on game time.

#include <cstdint>

namespace engine {

class Time {
  public:
    static constexpr double kFixedStep = 0.02;
    // A frame longer than this (a stall, a debugger break) counts as this long, so the game
    // does not leap ahead or run hundreds of physics steps to catch up.
    static constexpr double kMaxFrameTime = 1.0 / 3.0;
    // Sums of frame times carry rounding errors; a wait or timer that is due within this much
    // counts as due, so that 60 frames of 1/60 s make a full second.
    static constexpr double kTolerance = 1e-7;

    // Seconds of game time since the last frame; the fixed step inside fixedUpdate.
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedStep : delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    // Game time since the world began, in seconds.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frame_; }

    float timeScale() const { return scale_; }
    // Values below 0 count as 0.
    void setTimeScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    // Used by the frame loop: starts a frame that lasted `seconds` of real time.
    void beginFrame(double seconds);
    // Used by the frame loop: whether another fixed step is due, consuming it.
    bool takeFixedStep();
    // Whether a moment of game time (or unscaled time) has been reached.
    bool reached(double moment) const { return time_ + kTolerance >= moment; }
    bool reachedUnscaled(double moment) const { return unscaledTime_ + kTolerance >= moment; }
    void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

  private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedBacklog_ = 0;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
