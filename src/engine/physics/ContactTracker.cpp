/*
 * Turns Box2D's begin and end reports into enter, stay and exit calls on game components.
 * BeginContact and EndContact change nothing but records_, since the world may not be altered
 * while Box2D is stepping; deliver then walks the records and makes the calls. A call can lead
 * back into forget or EndContact while deliver is still running. For that reason records are
 * addressed by index, are only marked or blanked during the calls, and are erased at the end of
 * deliver.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2dVectors.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentCalls.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The contact seen from `self`'s side: points, the normal towards self, and self's velocity
// minus the other's.
Collision2D contactView(b2Contact& contact, const Collider2D& self) {
    Collision2D out;
    const bool selfIsA = &PhysicsBody::colliderOf(*contact.GetFixtureA()) == &self;
    b2Body& own = selfIsA ? *contact.GetFixtureA()->GetBody() : *contact.GetFixtureB()->GetBody();
    b2Body& other = selfIsA ? *contact.GetFixtureB()->GetBody() : *contact.GetFixtureA()->GetBody();
    // The centres of mass serve as measuring places when the contact has no manifold points, as
    // with sensors.
    b2Vec2 at = own.GetWorldCenter();
    b2Vec2 otherAt = other.GetWorldCenter();
    out.pointCount = contact.GetManifold()->pointCount;
    if (out.pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        for (int i = 0; i < out.pointCount; ++i) {
            out.points[static_cast<std::size_t>(i)] = fromBox2d(manifold.points[i]);
        }
        // Box2D's normal points from fixture A to fixture B.
        out.normal = fromBox2d(selfIsA ? -manifold.normal : manifold.normal);
        // With a manifold, both bodies are measured at the same point, so their spin counts as
        // well as their travel.
        at = otherAt = manifold.points[0];
    }
    out.relativeVelocity = fromBox2d(own.GetLinearVelocityFromWorldPoint(at) -
                                     other.GetLinearVelocityFromWorldPoint(otherAt));
    return out;
}

Vec2 velocityOf(const Collider2D& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->velocity() : Vec2(0);
}

}  // namespace

ContactTracker::Record* ContactTracker::live(const Collider2D* a, const Collider2D* b,
                                             bool trigger) {
    for (Record& record : records_) {
        // Box2D may name the two fixtures in either order, so both orders match the same record.
        const bool same = (record.sides[0] == a && record.sides[1] == b) ||
                          (record.sides[0] == b && record.sides[1] == a);
        if (same && !record.over && record.trigger == trigger) {
            return &record;
        }
    }
    return nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D& a = PhysicsBody::colliderOf(*contact->GetFixtureA());
    Collider2D& b = PhysicsBody::colliderOf(*contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (Record* record = live(&a, &b, trigger)) {
        // Another fixture contact of a known pair. It also revives a pair whose last contact ended
        // earlier in the same step: touching is no longer empty, so deliver sends a stay and no
        // exit.
        record->touching.push_back(contact);
        return;
    }
    Record record;
    record.sides = {&a, &b};
    record.touching.push_back(contact);
    record.trigger = trigger;
    // Taken now because the solver has yet to answer this contact; after the step the velocities
    // would already be those of the bounce.
    record.impact = contactView(*contact, a);
    records_.push_back(std::move(record));
}

void ContactTracker::EndContact(b2Contact* contact) {
    for (Record& record : records_) {
        // An emptied record stays in place, since the exit is owed until deliver or forget sends
        // it. A contact belongs to one record, so the search ends at the first hit.
        if (!record.over && std::erase(record.touching, contact) > 0) {
            return;
        }
    }
}

void ContactTracker::deliver() {
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Record& record = records_[i];
        // A pair that began and ended within this step has entered[0] still false; it is left to
        // the next loop, which sends its enter before its exit.
        if (!record.over && record.entered[0] && record.touching.empty()) {
            exit(i);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!records_[i].over && !records_[i].entered[0]) {
            // Keeps the stay loop below from giving the pair a stay in the same pass as its enter.
            records_[i].enteredThisPass = true;
            enter(i);
            if (!records_[i].over && records_[i].touching.empty()) {
                exit(i);
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (int side : {0, 1}) {
            // A call may end the pair (a body type change) before the second side's turn.
            const Record& record = records_[i];
            if (!record.over && !record.enteredThisPass && !record.touching.empty()) {
                send(i, Phase::Stay, side);
            }
        }
    }
    std::erase_if(records_, [](const Record& record) { return record.over; });
    for (Record& record : records_) {
        record.enteredThisPass = false;
    }
}

void ContactTracker::forget(Collider2D& collider) {
    std::vector<std::size_t> owed;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        if ((record.sides[0] == &collider || record.sides[1] == &collider) && !record.over) {
            record.over = true;  // before any call, so that nested leaves skip it
            owed.push_back(i);
        }
    }
    for (std::size_t i : owed) {
        exit(i);
    }
    // Blanked after the exits, because send gives up on a record with a missing side. From here on
    // no record leads to the collider.
    for (Record& record : records_) {
        for (Collider2D*& side : record.sides) {
            if (side == &collider) {
                side = nullptr;
            }
        }
    }
}

void ContactTracker::enter(std::size_t index) {
    for (int side : {0, 1}) {
        if (records_[index].over) {
            return;  // a side left during the first enter; it has had its exit
        }
        // Set before the call: if the call makes a collider leave, forget finds this side entered
        // and sends its exit. The other side, not yet told, then gets neither call.
        records_[index].entered[static_cast<std::size_t>(side)] = true;
        send(index, Phase::Enter, side);
    }
}

void ContactTracker::exit(std::size_t index) {
    // Marked before the calls, so a collider leaving during one of them does not cause a second
    // exit.
    records_[index].over = true;
    for (int side : {0, 1}) {
        if (records_[index].entered[static_cast<std::size_t>(side)]) {
            send(index, Phase::Exit, side);
        }
    }
}

void ContactTracker::send(std::size_t index, Phase phase, int side) {
    const auto self = static_cast<std::size_t>(side);
    const std::size_t other = 1 - self;
    if (!records_[index].sides[self] || !records_[index].sides[other]) {
        return;
    }
    const bool trigger = records_[index].trigger;
    // Built once for all components of this side; a trigger call passes just the other collider,
    // so it needs no view.
    const Collision2D collision = trigger ? Collision2D{} : view(records_[index], side, phase);
    callComponents(records_[index].sides[self]->gameObject(), [&](Component& component) {
        // Read again for each component, since an earlier call may have blanked a side through
        // forget.
        Collider2D* met = records_[index].sides[other];
        if (!met || !records_[index].sides[self]) {
            return;  // left the simulation during an earlier call
        }
        switch (phase) {
            case Phase::Enter:
                trigger ? component.onTriggerEnter2D(*met)
                        : component.onCollisionEnter2D(collision);
                break;
            case Phase::Stay:
                trigger ? component.onTriggerStay2D(*met) : component.onCollisionStay2D(collision);
                break;
            case Phase::Exit:
                trigger ? component.onTriggerExit2D(*met) : component.onCollisionExit2D(collision);
                break;
        }
    });
}

Collision2D ContactTracker::view(const Record& record, int side, Phase phase) const {
    const auto self = static_cast<std::size_t>(side);
    const Collider2D& own = *record.sides[self];
    Collider2D& other = *record.sides[1 - self];
    Collision2D out;
    switch (phase) {
        case Phase::Enter:
            out = record.impact;
            // The impact was recorded from side 0. For side 1 a normal of (0, 1) becomes (0, -1)
            // and a relative velocity of (0, -5) becomes (0, 5); the points are the same for both.
            if (side == 1) {
                out.normal = -out.normal;
                out.relativeVelocity = -out.relativeVelocity;
            }
            break;
        case Phase::Stay:
            // Needs a contact in touching, which deliver checks right before it sends a stay.
            out = contactView(*record.touching.front(), own);
            break;
        case Phase::Exit:
            // No contact is left to measure at, so the bodies' own velocities are compared and the
            // normal and points keep their defaults.
            out.relativeVelocity = velocityOf(own) - velocityOf(other);
            break;
    }
    out.collider = &other;
    out.gameObject = &other.gameObject();
    out.rigidbody = other.attachedRigidbody();
    return out;
}

}  // namespace engine
