/*
 * Decides whether one piece of an outline can become a Box2D fixture and words the first reason it
 * cannot. Finite coordinates are checked first, then the rules of the piece's kind. Polygons pass
 * through a chain of tests on corner count, spacing, turning direction and area, and the piece
 * itself is never altered.
 */
#include "engine/physics/ShapePiece.h"

#include <cmath>

namespace engine {
namespace {

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::string polygonProblem(const std::vector<Vec2>& corners) {
    if (corners.size() < 3 || corners.size() > ShapePiece::kMaxCorners) {
        return "a polygon piece needs 3 to 8 corners";
    }
    // Box2D welds corners closer than half its slop and then needs three left.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            if (glm::distance(corners[i], corners[j]) < ShapePiece::kMinLength) {
                return "two corners lie closer than the physics can tell apart";
            }
        }
    }
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const Vec2 c = corners[(i + 2) % corners.size()];
        // Each turn from one edge to the next must go left. A zero cross product fails too, so
        // three neighbouring corners in a line are refused.
        if (cross(b - a, c - b) <= 0) {
            return "a polygon piece must be convex and anticlockwise";
        }
        // Shoelace sum: the square (0, 0), (1, 0), (1, 1), (0, 1) adds 0 + 1 + 1 + 0 = 2, an area
        // of 1.
        twiceArea += cross(a, b);
    }
    if (twiceArea / 2 < ShapePiece::kMinArea) {
        return "the outline encloses too little area";
    }
    return {};
}

}  // namespace

std::string ShapePiece::problem() const {
    // This comes first because comparisons with NaN are false, so a NaN corner would slip past the
    // distance, turn and area tests.
    for (Vec2 p : points) {
        if (!finite(p)) {
            return "a point is not a finite number";
        }
    }
    switch (kind) {
        case Kind::Polygon:
            return polygonProblem(points);
        case Kind::Circle:
            if (points.size() != 1 || !std::isfinite(radius) || radius < kMinLength) {
                return "the radius is too small for the physics";
            }
            return {};
        case Kind::Segment:
            if (points.size() != 2 || glm::distance(points[0], points[1]) < kMinLength) {
                return "a segment is too short for the physics";
            }
            return {};
    }
    return "unknown piece kind";
}

}  // namespace engine
