/*
 * Maps linear progress to eased progress, clamping the input first, so callers may pass values
 * outside [0, 1].
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::OutExpo:
            // At t = 1 the power still leaves about 0.001, so the end is returned exactly.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
    }
    return t;
}

}  // namespace engine
