#pragma once
// Easing curves: progress t in [0, 1] in, eased progress out.

namespace engine {

enum class Ease {
    Linear,   // t
    OutExpo,  // 1 - 2^(-10 t), and exactly 1 at t = 1: fast start, long settle
    OutBack,  // 1 + c3 (t - 1)^3 + c1 (t - 1)^2 with c1 = 1.70158, c3 = c1 + 1: overshoots ~10%
    InBack,   // c3 t^3 - c1 t^2: pulls back below 0 (to about -0.1) before rising
};

float ease(Ease curve, float t);

}  // namespace engine
