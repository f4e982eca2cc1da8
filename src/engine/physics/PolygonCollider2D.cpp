/*
 * Turns a list of points into convex pieces for the physics. pieces() scales the points, drops
 * idle corners, refuses an outline with too little area and turns the winding anticlockwise, then
 * returns the whole outline or its triangles. That order matters, because isConvex() and
 * triangulate() take a positive cross product for a left turn. On failure the list is empty and
 * `problem` holds the reason.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapePiece.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positive for an anticlockwise ring, negative for a clockwise one. The default unit square adds
// 0.5 for each edge, so `twice` is 2 and the area 1.
float signedArea(const std::vector<Vec2>& ring) {
    float twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        twice += cross(ring[i], ring[(i + 1) % ring.size()]);
    }
    return twice / 2;
}

// Drops corners that repeat their neighbour or lie on the line through their neighbours.
std::vector<Vec2> withoutIdleCorners(std::vector<Vec2> ring) {
    bool dropped = true;
    while (dropped && ring.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 a = ring[(i + ring.size() - 1) % ring.size()];
            const Vec2 b = ring[i];
            const Vec2 c = ring[(i + 1) % ring.size()];
            const bool repeats = glm::distance(a, b) < ShapePiece::kMinLength;
            // Half the cross product is the area of triangle a, b, c: for (0,0), (1,0), (2,0) it
            // is 0, so the middle corner goes.
            const bool straight = std::abs(cross(b - a, c - b)) / 2 < ShapePiece::kMinArea;
            if (repeats || straight) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                // The neighbours of the erased corner now form new angles, so the scan starts
                // over.
                break;
            }
        }
    }
    return ring;
}

bool isConvex(const std::vector<Vec2>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        const Vec2 c = ring[(i + 2) % ring.size()];
        if (cross(b - a, c - b) <= 0) {
            return false;
        }
    }
    return true;
}

// Needs a, b, c anticlockwise. A point on an edge counts as inside, so an ear that touches another
// corner is not cut.
bool insideOrOn(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Cuts an anticlockwise simple outline into triangles by clipping ears; none when the outline
// crosses itself so that no ear is left.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> ring) {
    std::vector<std::vector<Vec2>> triangles;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::size_t prev = (i + n - 1) % n;
            const std::size_t next = (i + 1) % n;
            const Vec2 a = ring[prev], b = ring[i], c = ring[next];
            if (cross(b - a, c - b) <= 0) {
                continue;
            }
            bool holdsCorner = false;
            for (std::size_t j = 0; j < n && !holdsCorner; ++j) {
                holdsCorner = j != prev && j != i && j != next && insideOrOn(ring[j], a, b, c);
            }
            if (!holdsCorner) {
                triangles.push_back({a, b, c});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        // Gives up the triangles cut so far too, so that pieces() reports the outline instead of
        // returning part of it.
        if (!clipped) {
            return {};
        }
    }
    triangles.push_back(ring);
    return triangles;
}

}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    outlineChanged();
}

std::vector<ShapePiece> PolygonCollider2D::pieces(Vec2 scale, std::string& problem) const {
    std::vector<Vec2> ring;
    for (Vec2 p : points_) {
        ring.push_back(p * scale);
    }
    ring = withoutIdleCorners(std::move(ring));
    if (ring.size() < 3 || std::abs(signedArea(ring)) < ShapePiece::kMinArea) {
        problem = "points (" + std::to_string(points_.size()) +
                  " of them) enclose no area the physics can hold";
        return {};
    }
    // Tested after scaling, because a negative scale on one axis mirrors the outline and flips its
    // winding.
    if (signedArea(ring) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    if (isConvex(ring) && ring.size() <= ShapePiece::kMaxCorners) {
        return {{ShapePiece::Kind::Polygon, ring}};
    }
    // A convex outline with too many corners also comes here: 9 corners give 7 triangles.
    std::vector<ShapePiece> out;
    for (std::vector<Vec2>& triangle : triangulate(ring)) {
        out.push_back({ShapePiece::Kind::Polygon, std::move(triangle)});
    }
    if (out.empty()) {
        problem = "points make an outline whose edges cross one another";
    }
    return out;
}

void PolygonCollider2D::describe(ClassTable<PolygonCollider2D>& t) {
    describePoints(t);
    describeCommon(t);
}

}  // namespace engine
