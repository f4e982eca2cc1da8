#pragma once
// Physics2D: the world's 2D physics, on Box2D 2.4. Install it with world.emplace<Physics2D>(world)
// (colliders and bodies enabled before that join it then).
//
// Every fixed step (0.02 s of game time, after the components' fixedUpdate) it
//   1. takes up what changed since the last step: objects moved by code, tweens or parents
//      (see PhysicsBody.h: a moving static or kinematic body carries what rests on it),
//      layers, world scales;
//   2. steps Box2D (8 velocity and 3 position iterations);
//   3. writes the moving bodies' poses back to their objects;
//   4. delivers the contacts and triggers that the step started, continued or ended, to the
//      components of both objects: first the exits, then the enters, then the stays. Box2D
//      reports them during its step, when nothing may change, so they wait until it is over.
//
// Contacts and triggers need at least one dynamic body; either collider being a trigger makes a
// trigger contact. Objects sit on layers 0 to 31; two colliders meet only when the collision
// matrix lets their layers meet (every pair does by default).
//
// The same scene and inputs give the same poses to the bit: bodies are made in the order their
// components are enabled, and nothing depends on the clock or on chance.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Types.h"
#include "engine/physics/RayHit2D.h"

class b2World;

namespace engine {

class Collider2D;
class CollisionMatrix;
class ContactTracker;
class GameObject;
class PhysicsBody;
class Rigidbody2D;
class World;

class Physics2D : public Service {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Physics2D(World& world);
    ~Physics2D() override;

    // In units per second squared; (0, -9.81) to begin with.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // The collision matrix. Layers outside 0 to 31 are refused with a logged error (and read
    // as not colliding).
    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);

    // Ray queries from `origin` along `direction` (made unit length) over `length` units,
    // against the colliders on the layers of `layerMask` (bit n for layer n). Triggers are
    // included: the game's probes treat every collider as something met. A ray starting inside
    // a collider meets it at distance 0. Each collider is reported once, at its nearest point.
    // The queries see the colliders where the last step left them (colliders added since, where
    // they were added). A zero direction meets nothing.
    std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float length,
                                    std::uint32_t layerMask = kAllLayers) const;
    // Every collider met, nearest first (equal distances in the order the colliders joined).
    std::vector<RayHit2D> raycastAll(Vec2 origin, Vec2 direction, float length,
                                     std::uint32_t layerMask = kAllLayers) const;

    void fixedStep(float seconds) override;

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // Called by the components as they join and leave the simulation.
    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void attach(Rigidbody2D& rigidbody);
    void detach(Rigidbody2D& rigidbody);

    PhysicsBody& bodyFor(GameObject& object);
    void dropIfEmpty(PhysicsBody& body);
    std::vector<RayHit2D> cast(Vec2 origin, Vec2 direction, float length, std::uint32_t layerMask,
                               bool nearestOnly) const;

    // Box2D keeps pointers to the matrix and the tracker, so they are made before it and
    // destroyed after it.
    std::unique_ptr<CollisionMatrix> matrix_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // in the order they were made
    std::unordered_map<const GameObject*, PhysicsBody*> bodyOf_;
    std::uint32_t nextSerial_ = 1;
    std::uint64_t stepCount_ = 0;
};

}  // namespace engine
