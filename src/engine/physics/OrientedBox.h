#pragma once
// OrientedBox: a box in world space, turned, scaled and possibly sheared by its object's
// placement: a centre and three half-edge vectors. Used by the trigger volumes.

#include <array>

#include "engine/core/Types.h"

namespace engine {

struct OrientedBox {
    Vec3 center{0};
    std::array<Vec3, 3> halfEdges{};  // from the centre to the middle of three faces

    // The box `size` around `center`, both in the space that `toWorld` maps into the world.
    static OrientedBox place(const Mat4& toWorld, Vec3 center, Vec3 size);

    // Half the size of the axis-aligned box around it.
    Vec3 reach() const;
    // Whether the two boxes share a point (touching counts).
    bool overlaps(const OrientedBox& other) const;
};

}  // namespace engine
