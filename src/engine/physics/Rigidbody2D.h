#pragma once
// Rigidbody2D: makes its object a body of the world's Physics2D. The colliders on the same
// object give it its outline; a body without colliders still moves but touches nothing.
//
//   dynamic    moved by gravity, forces and contacts; writes its position (x, y) and its turn
//              about z back to the object after every fixed step (the object's own z stays).
//              An object moved by code or a tween takes its body along at the next step, as a
//              jump that keeps the body's velocity.
//   kinematic  moves by its own velocity only, and follows its object when code, a tween or a
//              parent moves it, carrying the dynamic bodies that rest on it. Pushes dynamic
//              bodies; touches no other kinematic or static body.
//   static     like kinematic, without a velocity of its own.
//
// The body type can change at any time (game code never runs inside Box2D's step). Contacts
// the new type cannot have end, with their exit calls after the next step; the others go on
// without calls. The velocity is kept, except on becoming static.
//
// Settings (scene data): bodyType (string "dynamic" | "kinematic" | "static", "dynamic"),
// mass (float, 1), gravityScale (float, 1), linearDrag (float, 0), fixedRotation (bool, false).
// Refused values are logged and leave the setting as it was.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class PhysicsBody;
class Physics2D;

class Rigidbody2D : public Behaviour<Rigidbody2D> {
  public:
    static constexpr const char* kClassName = "Rigidbody2D";

    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    // The data name of a body type ("dynamic", ...).
    static const char* bodyTypeName(BodyType type);

    // In mass units; must be above 0. The colliders' areas spread it over the body.
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Slows the body down in proportion to its speed; 0 or more.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    // A body with fixed rotation never turns by physics.
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // In units per second. A static body has none and ignores a new one.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

    // A force (in mass units times units per second squared) acting on the body's centre of
    // mass during the next fixed step only; several add up. Dynamic bodies only.
    void addForce(Vec2 force);
    // A change of momentum applied at once. Dynamic bodies only.
    void addImpulse(Vec2 impulse);
    // Forces and impulses reach the body only while it is in the simulation (enabled, on an
    // active object, with a Physics2D installed); otherwise they are dropped.

    void onEnable() override;
    void onDisable() override;

    static void describe(ClassTable<Rigidbody2D>& t);

  private:
    friend class Physics2D;
    friend class PhysicsBody;

    void refuse(std::string_view setting, std::string_view why) const;

    PhysicsBody* body_ = nullptr;
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    bool fixedRotation_ = false;
    Vec2 velocity_{0};  // kept here while the body is out of the simulation
};

}  // namespace engine
