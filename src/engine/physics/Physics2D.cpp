/*
 * Runs the Box2D world and keeps one PhysicsBody per game object that has colliders or a
 * Rigidbody2D. Components join through attach, which finds or makes the object's body, and leave
 * through detach, which drops the body once it is empty. fixedStep moves data in one direction at
 * a time: objects into bodies, the Box2D step, bodies back into objects, then the contact calls.
 * Layer rules live in the matrix, and a change to them has to be passed on to the bodies already
 * made.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Box2dVectors.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

bool validLayer(int layer) {
    return layer >= 0 && layer < Physics2D::kLayerCount;
}

}  // namespace

Physics2D::Physics2D(World& world)
    : matrix_(std::make_unique<CollisionMatrix>()),
      contacts_(std::make_unique<ContactTracker>()),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactFilter(matrix_.get());
    world_->SetContactListener(contacts_.get());
    // Components enabled before the service was installed join now, in scene order.
    for (Rigidbody2D* body : world.findComponents<Rigidbody2D>()) {
        if (body->isActiveAndEnabled()) {
            attach(*body);
        }
    }
    for (Collider2D* collider : world.findComponents<Collider2D>()) {
        if (collider->isActiveAndEnabled()) {
            attach(*collider);
        }
    }
}

Physics2D::~Physics2D() {
    // Clears the components' pointers to their bodies while those still exist. The members then go
    // in reverse order: the bodies first, whose removal from Box2D can still report ended contacts
    // to the tracker.
    for (const auto& body : bodies_) {
        body->unlink();
    }
}

Vec2 Physics2D::gravity() const {
    return fromBox2d(world_->GetGravity());
}

void Physics2D::setGravity(Vec2 gravity) {
    world_->SetGravity(toBox2d(gravity));
    // Box2D leaves sleeping bodies asleep under a new gravity.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(true);
    }
}

bool Physics2D::layersCollide(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) {
        log().error("Physics2D: layers " + std::to_string(a) + " and " + std::to_string(b) +
                    " asked about; layers run from 0 to 31");
        return false;
    }
    return matrix_->collide(a, b);
}

void Physics2D::setLayersCollide(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) {
        log().error("Physics2D: cannot set layers " + std::to_string(a) + " and " +
                    std::to_string(b) + " to collide or not; layers run from 0 to 31");
        return;
    }
    if (matrix_->collide(a, b) == collide) {
        return;
    }
    matrix_->set(a, b, collide);
    for (const auto& body : bodies_) {
        // A pair affected by the change has one collider on each of the two layers, so bodies on
        // other layers can be left alone.
        if (body->layer() == a || body->layer() == b) {
            body->refilter();
        }
    }
}

std::optional<RayHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float length,
                                           std::uint32_t layerMask) const {
    std::vector<RayHit2D> hits = cast(origin, direction, length, layerMask, true);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RayHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float length,
                                            std::uint32_t layerMask) const {
    return cast(origin, direction, length, layerMask, false);
}

std::vector<RayHit2D> Physics2D::cast(Vec2 origin, Vec2 direction, float length,
                                      std::uint32_t layerMask, bool nearestOnly) const {
    const float reach = glm::length(direction);
    // Written as a negation so that a NaN length fails too, since any comparison with NaN is
    // false.
    if (!(reach > 0) || !std::isfinite(reach) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y) || !std::isfinite(length)) {
        return {};
    }
    RayCaster caster(layerMask, nearestOnly);
    // The direction is made unit length so that distances come out in world units: (3, 4) has
    // length 5 and becomes (0.6, 0.8). A negative length counts as 0.
    return caster.cast(*world_, origin, direction / reach, std::max(length, 0.0f));
}

void Physics2D::fixedStep(float seconds) {
    // A loop of its own: all dynamic bodies must have taken up their own objects' moves before a
    // moving support carries them along in the loop below.
    for (const auto& body : bodies_) {
        body->takeUpObject();
    }
    ++stepCount_;
    const float pull = glm::length(gravity());
    // Up is opposite to gravity, whichever way that points; without gravity it is zero, which
    // avoids dividing by 0.
    const Vec2 up = pull > 0 ? -gravity() / pull : Vec2(0);
    for (const auto& body : bodies_) {
        body->moveWithObject(stepCount_, up);
    }
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& body : bodies_) {
        // Poses are written back before the contacts are delivered, so components see their
        // objects where the step left them.
        body->afterStep();
    }
    contacts_->deliver();
}

// --- Components joining and leaving ------------------------------------------------------

void Physics2D::attach(Collider2D& collider) {
    if (collider.body_) {
        return;
    }
    collider.serial_ = nextSerial_++;
    bodyFor(collider.gameObject()).addCollider(collider);
}

void Physics2D::detach(Collider2D& collider) {
    // Fetched first, because removeCollider clears collider.body_. The collider must be attached.
    PhysicsBody& body = *collider.body_;
    body.removeCollider(collider);
    dropIfEmpty(body);
    // Comes last: destroying the fixtures has by then ended their contacts, and game code called
    // from here finds the collider already out. The body may be gone, so it must not be used any
    // more.
    contacts_->forget(collider);
}

void Physics2D::attach(Rigidbody2D& rigidbody) {
    if (rigidbody.body_) {
        return;
    }
    PhysicsBody& body = bodyFor(rigidbody.gameObject());
    if (body.rigidbody()) {
        log().warning("'" + rigidbody.gameObject().name() +
                      "' has a second Rigidbody2D; the physics ignores it");
        return;
    }
    body.setRigidbody(&rigidbody);
}

void Physics2D::detach(Rigidbody2D& rigidbody) {
    PhysicsBody& body = *rigidbody.body_;
    body.setRigidbody(nullptr);
    dropIfEmpty(body);
}

PhysicsBody& Physics2D::bodyFor(GameObject& object) {
    if (auto found = bodyOf_.find(&object); found != bodyOf_.end()) {
        return *found->second;
    }
    // Held by pointer because Box2D's user data and bodyOf_ keep the body's address, which must
    // survive growth of the vector.
    bodies_.push_back(std::make_unique<PhysicsBody>(*this, *world_, object));
    bodyOf_[&object] = bodies_.back().get();
    return *bodies_.back();
}

void Physics2D::dropIfEmpty(PhysicsBody& body) {
    if (!body.empty()) {
        return;
    }
    // The map entry goes first, since its key is read from the body that the next line destroys.
    bodyOf_.erase(&body.object());
    std::erase_if(bodies_, [&](const auto& owned) { return owned.get() == &body; });
}

}  // namespace engine
