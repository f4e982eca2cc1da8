#include "engine/physics/OrientedBox.h"

#include <cmath>

namespace engine {
namespace {

// Axes shorter than this (parallel edges, flat boxes) separate nothing reliably.
constexpr float kShortestAxis = 1e-6f;

float radiusAlong(const OrientedBox& box, Vec3 axis) {
    return std::abs(glm::dot(box.halfEdges[0], axis)) + std::abs(glm::dot(box.halfEdges[1], axis)) +
           std::abs(glm::dot(box.halfEdges[2], axis));
}

bool separatesAlong(const OrientedBox& a, const OrientedBox& b, Vec3 axis) {
    if (glm::dot(axis, axis) < kShortestAxis * kShortestAxis) {
        return false;
    }
    const float distance = std::abs(glm::dot(b.center - a.center, axis));
    return distance > radiusAlong(a, axis) + radiusAlong(b, axis);
}

}  // namespace

OrientedBox OrientedBox::place(const Mat4& toWorld, Vec3 center, Vec3 size) {
    OrientedBox box;
    box.center = Vec3(toWorld * glm::vec4(center, 1));
    for (int i = 0; i < 3; ++i) {
        box.halfEdges[static_cast<std::size_t>(i)] = Vec3(toWorld[i]) * (size[i] * 0.5f);
    }
    return box;
}

Vec3 OrientedBox::reach() const {
    return glm::abs(halfEdges[0]) + glm::abs(halfEdges[1]) + glm::abs(halfEdges[2]);
}

bool OrientedBox::overlaps(const OrientedBox& other) const {
    // Separating axes of two parallelepipeds: the face normals of each and the cross products
    // of their edges, plus the world axes (which also cover flat and line-like boxes).
    const std::array<Vec3, 3>& a = halfEdges;
    const std::array<Vec3, 3>& b = other.halfEdges;
    for (int i = 0; i < 3; ++i) {
        const auto j = static_cast<std::size_t>((i + 1) % 3);
        const auto k = static_cast<std::size_t>((i + 2) % 3);
        Vec3 worldAxis(0);
        worldAxis[i] = 1;
        if (separatesAlong(*this, other, worldAxis) ||
            separatesAlong(*this, other, glm::cross(a[j], a[k])) ||
            separatesAlong(*this, other, glm::cross(b[j], b[k]))) {
            return false;
        }
    }
    for (const Vec3& edgeA : a) {
        for (const Vec3& edgeB : b) {
            if (separatesAlong(*this, other, glm::cross(edgeA, edgeB))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
