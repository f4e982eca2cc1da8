/*
 * Keeps the settings of a rigid body and hands each accepted change to its PhysicsBody while there
 * is one. onEnable() and onDisable() join and leave the simulation through Physics2D, and body_ is
 * null outside it. Settings made meanwhile stay in the members, whereas forces and impulses need a
 * body to act on. Scene data goes through the same setters as code, so both meet the same checks.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SettingText.h"

namespace engine {

const char* Rigidbody2D::bodyTypeName(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return "dynamic";
        case BodyType::Kinematic:
            return "kinematic";
        case BodyType::Static:
            return "static";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "dynamic";
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == bodyType_) {
        return;
    }
    bodyType_ = type;
    // Cleared before applyType(), so the stored velocity is already zero when the body takes up
    // the new type.
    if (type == BodyType::Static) {
        velocity_ = Vec2(0);
    }
    if (body_) {
        body_->applyType();
    }
}

void Rigidbody2D::setMass(float mass) {
    // Written as !(mass > 0) so that NaN is refused as well, since every ordered comparison with
    // NaN is false. Infinity passes that test and is caught by isfinite.
    if (!(mass > 0) || !std::isfinite(mass)) {
        refuse("mass", settingText(mass) + " must be above 0; it stays " + settingText(mass_));
        return;
    }
    mass_ = mass;
    if (body_) {
        body_->applyMass();
    }
}

void Rigidbody2D::setGravityScale(float scale) {
    // Zero and negative scales are accepted; only NaN and the infinities are refused.
    if (!std::isfinite(scale)) {
        refuse("gravityScale", "must be a finite number; it stays " + settingText(gravityScale_));
        return;
    }
    gravityScale_ = scale;
    if (body_) {
        body_->applyMotionSettings();
    }
}

void Rigidbody2D::setLinearDrag(float drag) {
    // Unlike the mass, a drag of 0 is allowed; -0.5 or NaN leaves the old value in place.
    if (!(drag >= 0) || !std::isfinite(drag)) {
        refuse("linearDrag",
               settingText(drag) + " must be 0 or more; it stays " + settingText(linearDrag_));
        return;
    }
    linearDrag_ = drag;
    if (body_) {
        body_->applyMotionSettings();
    }
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) {
        body_->applyMotionSettings();
    }
}

Vec2 Rigidbody2D::velocity() const {
    // While a body exists it is the source of the velocity, because velocity_ does not follow what
    // forces and contacts do to it.
    return body_ ? body_->velocity() : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (bodyType_ == BodyType::Static) {
        return;
    }
    // Stored even without a body, so that velocity() returns it before the object joins the
    // simulation.
    velocity_ = velocity;
    if (body_) {
        body_->setVelocity(velocity);
    }
}

void Rigidbody2D::addForce(Vec2 force) {
    if (body_) {
        body_->addForce(force);
    }
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_) {
        body_->addImpulse(impulse);
    }
}

void Rigidbody2D::onEnable() {
    // Without a Physics2D in the world nothing is attached, and the component goes on merely
    // holding its settings.
    if (Physics2D* physics = world().service<Physics2D>()) {
        physics->attach(*this);
    }
}

void Rigidbody2D::onDisable() {
    // Leaves through the body's own Physics2D, so no service lookup is needed; a component that
    // never joined has nothing to undo.
    if (body_) {
        body_->physics().detach(*this);
    }
}

// Only logs; the callers keep the old value by returning before they assign.
void Rigidbody2D::refuse(std::string_view setting, std::string_view why) const {
    log().error(std::string(kClassName) + " on '" + gameObject().name() +
                "': " + std::string(setting) + " " + std::string(why));
}

void Rigidbody2D::describe(ClassTable<Rigidbody2D>& t) {
    t.setting(
        "bodyType", ValueType::String,
        [](Rigidbody2D& body, const Value& v) {
            // Compares with the names the getter writes, so a saved type reads back as the same
            // one. The match is exact: "Dynamic" with a capital is refused.
            for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static}) {
                if (v.asString() == bodyTypeName(type)) {
                    body.setBodyType(type);
                    return;
                }
            }
            body.refuse("bodyType", "'" + v.asString() +
                                        "' is not dynamic, kinematic or static; it stays " +
                                        bodyTypeName(body.bodyType()));
        },
        [](const Rigidbody2D& body) { return Value(bodyTypeName(body.bodyType())); });
    t.setting(
        "mass", ValueType::Float,
        [](Rigidbody2D& body, const Value& v) { body.setMass(v.asFloat()); },
        [](const Rigidbody2D& body) { return Value(body.mass()); });
    t.setting(
        "gravityScale", ValueType::Float,
        [](Rigidbody2D& body, const Value& v) { body.setGravityScale(v.asFloat()); },
        [](const Rigidbody2D& body) { return Value(body.gravityScale()); });
    t.setting(
        "linearDrag", ValueType::Float,
        [](Rigidbody2D& body, const Value& v) { body.setLinearDrag(v.asFloat()); },
        [](const Rigidbody2D& body) { return Value(body.linearDrag()); });
    t.setting(
        "fixedRotation", ValueType::Bool,
        [](Rigidbody2D& body, const Value& v) { body.setFixedRotation(v.asBool()); },
        [](const Rigidbody2D& body) { return Value(body.fixedRotation()); });
}

}  // namespace engine
