/*
 * Advances the clocks by one clamped frame and pays out the fixed steps that the scaled time has
 * built up.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double seconds) {
    unscaledDelta_ = std::clamp(seconds, 0.0, kMaxFrameTime);
    delta_ = unscaledDelta_ * scale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    fixedBacklog_ += delta_;
    ++frame_;
}

bool Time::takeFixedStep() {
    // A backlog of 0.05 gives two steps and keeps 0.01 for the next frame. The tolerance stops
    // rounding from delaying a step.
    if (fixedBacklog_ + kTolerance < kFixedStep) {
        return false;
    }
    fixedBacklog_ -= kFixedStep;
    return true;
}

}  // namespace engine
