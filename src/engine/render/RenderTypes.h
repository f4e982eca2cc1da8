#pragma once
// Small value types shared by the render and UI layers. Screen space is the render target's
// pixels: origin at the top left, y pointing down, angles clockwise on screen.

#include <glm/mat3x3.hpp>

#include "engine/core/Types.h"

namespace engine {

// An axis-aligned rectangle in pixels.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;

    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where a textured rectangle lands on screen: its centre, size and clockwise turn, and whether
// the image is mirrored inside it (before the turn).
struct DrawQuad {
    Vec2 center{0};
    Vec2 size{0};
    float angle = 0;
    bool flipX = false;
    bool flipY = false;
};

// A 2D affine map (column-major, as glm): local points to screen pixels.
using Affine2 = glm::mat3;

// The x/y part of a 3D placement matrix, for drawing in the plane z = const.
Affine2 affineFromMatrix(const Mat4& matrix);
// The screen quad of the local rectangle [origin, origin + size] under `toScreen`, which maps a
// y-up local space to y-down screen pixels.
DrawQuad quadOf(const Affine2& toScreen, Vec2 origin, Vec2 size);
inline Vec2 apply(const Affine2& m, Vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1);
    return {r.x, r.y};
}

// The largest rectangle of `aspect` (width / height) centred in an output of `size` pixels;
// the rest of the output stays as bars. An aspect of 0 or less fills the output.
PixelRect letterbox(Vec2 size, float aspect);

}  // namespace engine
