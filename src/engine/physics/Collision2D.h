#pragma once
// Collision2D: what onCollisionEnter2D / Stay2D / Exit2D hand to each component of the two
// objects in a contact, seen from that component's side. The pointers stay valid during the
// call; keep a Ref to hold on to an object longer.

#include <array>

#include "engine/core/Types.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;    // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody2D* rigidbody = nullptr;  // the other collider's body; nullptr when it is static
    // Where the outlines touch, in world space: 1 or 2 points; none on exit.
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    // Unit length, pointing from the other collider towards this side (a box resting on the
    // ground gets (0, 1)); zero on exit.
    Vec2 normal{0};
    // This side's velocity minus the other's, at the first contact point (at the centres on
    // exit). On enter it is the velocity of the impact, before the step resolved it.
    Vec2 relativeVelocity{0};
};

}  // namespace engine
