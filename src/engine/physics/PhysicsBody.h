#pragma once
// PhysicsBody: the Box2D body of one object in the simulation, internal to the physics layer.
// Physics2D makes one for each object with an enabled Rigidbody2D or enabled colliders, and
// drops it when the last of them leaves. The colliders of the object are its fixtures.
//
// A body follows its object wherever code, a tween or a parent moves it: at the next step it
// jumps there. When a static or kinematic body moves so, the dynamic bodies resting on it (and
// those resting on them) are carried along by the same motion first, so that a platform takes
// its riders with it however fast it goes, and nothing gains a velocity that would fling it
// off when the platform stops. Dynamic bodies moved by code keep their velocity.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Types.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Physics2D;
class Rigidbody2D;

class PhysicsBody {
  public:
    // A support that turns more than this in one step carries nothing: what stood on it is
    // thrown off (the first steps of a level turning over), and left to the physics.
    static constexpr float kMaxCarryTurn = 0.1745f;  // radians (10 degrees)
    // A body rests on a support when their contact's normal is within about 45 degrees of up
    // (against gravity).
    static constexpr float kRestingSlope = 0.7f;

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

    // The body that owns a Box2D body, the collider that owns a fixture, and the layer the
    // fixture's body stands on.
    static PhysicsBody& of(b2Body& body);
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

    // Before Box2D's step, in two rounds over all bodies. First each body takes up its
    // object's layer, scale and placement; a dynamic body jumps to its moved object at once.
    // Then each static or kinematic body whose object moved goes there, carrying what rests on
    // it; `step` counts the steps, so that a body is carried once in each, and `up` is against
    // gravity.
    void takeUpObject();
    void moveWithObject(std::uint64_t step, Vec2 up);
    // After Box2D's step: writes the body's own motion back to its object.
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
    void takeUpScale();
    void takeUpPose();
    void carryRiders(const Pose& from, const Pose& to, std::uint64_t step, Vec2 up);
    static bool restsOn(b2Contact& contact, const b2Body& support, Vec2 up);
    void carryAlong(const Pose& from, const Pose& to);
    void jumpTo(const Pose& target);
    void writeBack();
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
    bool reportedBadPose_ = false;
    std::optional<Pose> move_;         // where a static or kinematic body goes in this step
    std::uint64_t carriedInStep_ = 0;  // the last step this body was carried in
};

}  // namespace engine
