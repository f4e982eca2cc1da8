#pragma once
// ShapePiece: one convex piece of a 2D collider's outline, in its object's own space with the
// object's world scale applied. Colliders describe themselves as pieces; the physics turns each
// piece into one Box2D fixture. Keeps Box2D out of the collider headers.

#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

// The z part of the cross product of two vectors of the plane (twice a triangle's signed area).
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct ShapePiece {
    enum class Kind { Polygon, Circle, Segment };

    // The shortest edge, segment or radius the physics can hold (Box2D's linear slop).
    static constexpr float kMinLength = 0.005f;
    // The smallest polygon area the physics can hold.
    static constexpr float kMinArea = 1e-5f;
    // Box2D's limit on the corners of one polygon.
    static constexpr std::size_t kMaxCorners = 8;

    Kind kind = Kind::Polygon;
    // Polygon: 3 to 8 corners of a convex outline, anticlockwise. Circle: the centre.
    // Segment: the two ends.
    std::vector<Vec2> points;
    float radius = 0;  // circles only

    // Why Box2D could not take this piece, or an empty text when it can.
    std::string problem() const;
};

}  // namespace engine
