/*
 * Cuts an open line of points into two-point segments for the physics, or explains in words why it
 * cannot.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    outlineChanged();
}

std::vector<ShapePiece> EdgeCollider2D::pieces(Vec2 scale, std::string& problem) const {
    if (points_.size() < 2) {
        problem = "points need at least 2 entries, and there are " + std::to_string(points_.size());
        return {};
    }
    std::vector<ShapePiece> out;
    // Neighbours share a point, so 4 points give 3 segments.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 a = points_[i] * scale;
        const Vec2 b = points_[i + 1] * scale;
        // Measured after scaling, so a small object scale can make well-spaced points fail. One
        // bad pair rejects the whole line, including the segments already made.
        if (glm::distance(a, b) < ShapePiece::kMinLength) {
            problem = "points " + std::to_string(i) + " and " + std::to_string(i + 1) +
                      " lie too close together for the physics";
            return {};
        }
        out.push_back({ShapePiece::Kind::Segment, {a, b}});
    }
    return out;
}

void EdgeCollider2D::describe(ClassTable<EdgeCollider2D>& t) {
    describePoints(t);
    describeCommon(t);
}

}  // namespace engine
