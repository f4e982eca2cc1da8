#pragma once
// PhysicsBody: the Box2D body of one object in the simulation, internal to the physics layer.
// Physics2D makes one for each object with an enabled Rigidbody2D or enabled colliders, and
// drops it when the last of them leaves. The colliders of the object are its fixtures.
//
// A static or kinematic body follows its object: when code, a tween or a parent moves the
// object, the body gets for one step the velocity that brings it to the object's new pose, and
// what rests on it is carried along by its contacts and friction. Moves larger than that can
// carry (see kMaxFollowShift) jump there instead, as do dynamic bodies moved by code. Box2D
// moves only kinematic bodies by velocity, so a static body becomes kinematic in Box2D the first
// time it is carried; until then it stays static there, which keeps Box2D's islands small. The
// contacts that this switch ends start again within the same step, which the contact tracker
// treats as one contact going on.

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Physics2D;
class Rigidbody2D;

class PhysicsBody {
  public:
    // Per step, a static or kinematic body follows its object by velocity up to these; farther
    // moves are jumps. Box2D cannot move a body farther by velocity in one step (2 units, a
    // quarter turn), and bodies resting on a faster support would be flung rather than carried.
    static constexpr float kMaxFollowShift = 1.0f;    // units
    static constexpr float kMaxFollowTurn = 0.1745f;  // radians (10 degrees)

    PhysicsBody(Physics2D& physics, b2World& world, GameObject& object);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    // Destroys the Box2D body (ending its contacts), waking the bodies that touched it.
    ~PhysicsBody();

    Physics2D& physics() const { return physics_; }
    GameObject& object() const { return object_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    bool empty() const { return !rigidbody_ && colliders_.empty(); }
    // The object's layer as the last step took it up.
    int layer() const { return layer_; }

    // The collider that owns a fixture, and the layer its body stands on.
    static Collider2D& colliderOf(b2Fixture& fixture);
    static int layerOf(b2Fixture& fixture);

    // nullptr turns the body static; the leaving component keeps the velocity.
    void setRigidbody(Rigidbody2D* rigidbody);
    void addCollider(Collider2D& collider);
    // Destroys the collider's fixtures; Box2D ends their contacts.
    void removeCollider(Collider2D& collider);
    // Remakes the collider's fixtures after its outline or trigger flag changed.
    void rebuild(Collider2D& collider);
    void updateFriction(Collider2D& collider);
    // Makes Box2D ask the collision matrix again about this body's pairs.
    void refilter();
    // Clears the components' links to this body (the simulation is going away).
    void unlink();

    // Take up a change of the Rigidbody2D.
    void applyType();
    void applyMass();
    void applyMotionSettings();
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);

    // Around Box2D's step: take up the object's moves, layer and scale; afterwards write the
    // body's own motion back to the object.
    void beforeStep(float seconds);
    void afterStep();

  private:
    struct Pose {
        Vec2 position{0};
        float angle = 0;  // radians
        bool operator==(const Pose&) const = default;
    };
    struct Attached {
        Collider2D* collider;
        std::vector<b2Fixture*> fixtures;
    };
    // One object of the chain from the body's object up to its topmost ancestor.
    struct Link {
        const GameObject* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool operator==(const Link&) const = default;
    };

    // Whether the object or an ancestor moved, turned, scaled or changed parent since the last
    // call; much cheaper than reading the world pose of every body at every step.
    bool placementChanged();
    Pose objectPose() const;
    Pose bodyPose() const;
    bool isDynamic() const;
    bool movesByItself() const;  // dynamic, or kinematic with a velocity of its own
    void takeUpPlacement(float seconds);
    void moveTo(const Pose& target, float seconds);
    void jumpTo(const Pose& target);
    void writeBack();
    void takeUpScale();
    void createFixtures(Attached& attached);
    void destroyFixtures(Attached& attached);
    void wakeTouching();
    void lookForPairsAtNextStep();
    Attached& find(Collider2D& collider);

    Physics2D& physics_;
    b2World& world_;
    GameObject& object_;
    b2Body* body_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    std::vector<Attached> colliders_;
    std::vector<Link> chain_;  // the placements as placementChanged() last saw them
    Pose synced_;              // the object's pose as the body last took it up or wrote it
    Pose atStart_;             // the body's pose as the step began
    Vec2 scale_{1};            // the object's world scale the fixtures were made for
    int layer_ = 0;
    bool stepped_ = false;
    bool carried_ = false;  // has been moved by velocity, so it is kinematic in Box2D
    bool reportedBadPose_ = false;
    // A move by velocity under way in this step, and the velocity to give back after it.
    bool following_ = false;
    Pose followTarget_;
    Vec2 ownVelocity_{0};
    float ownSpin_ = 0;
};

}  // namespace engine
