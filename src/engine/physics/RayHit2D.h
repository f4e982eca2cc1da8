#pragma once
// RayHit2D: one collider met by a Physics2D ray. The pointers stay valid until the end of the
// frame (destruction is deferred to then); keep a Ref to hold on longer.

#include "engine/core/Types.h"

namespace engine {

class Collider2D;
class GameObject;

struct RayHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Vec2 point{0};                     // where the ray enters the collider, in world space
    // The collider's surface normal there; the ray's reverse for a ray starting inside.
    Vec2 normal{0};
    float distance = 0;  // from the ray's origin, 0 for a ray starting inside
};

}  // namespace engine
