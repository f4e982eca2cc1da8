/*
 * Reduces floats, quads and colours to 64-bit steps of the running frame digest. Order counts,
 * since each step multiplies what came before.
 */
#include "engine/render/RenderBackend.h"

#include <cstring>

namespace engine {

void RenderBackend::mix(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    mix(static_cast<std::uint64_t>(bits));
}

void RenderBackend::mix(const DrawQuad& quad) {
    mix(quad.center.x);
    mix(quad.center.y);
    mix(quad.size.x);
    mix(quad.size.y);
    mix(quad.angle);
    // Both flips share one value: X adds 1, Y adds 2.
    mix(static_cast<std::uint64_t>(quad.flipX) | static_cast<std::uint64_t>(quad.flipY) << 1);
}

void RenderBackend::mix(Color color) {
    mix(color.r);
    mix(color.g);
    mix(color.b);
    mix(color.a);
}

}  // namespace engine
