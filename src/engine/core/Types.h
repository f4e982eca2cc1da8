#pragma once
// The vector types every layer shares. World units: 1 unit is one tile; y points up, angles are
// degrees, anticlockwise positive about the depth (z) axis.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A colour with components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// Where a position or rotation is measured: in the parent's space or in the world's.
enum class Space { Local, World };

}  // namespace engine
