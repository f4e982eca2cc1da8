/*
 * Connects a collider component to the simulation. Enabling hands it to the world's Physics2D and
 * disabling takes it out again; in between, body_ points to the body it belongs to. Setters store
 * their value first and then tell that body, so a change made while body_ is null is simply kept
 * in the fields.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SettingText.h"

namespace engine {

void Collider2D::setTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    outlineChanged();
}

void Collider2D::setFriction(float friction) {
    // The negated form refuses NaN along with negative values.
    if (!(friction >= 0) || !std::isfinite(friction)) {
        refuse("friction",
               settingText(friction) + " must be 0 or more; it stays " + settingText(friction_));
        return;
    }
    friction_ = friction;
    if (body_) {
        // Friction leaves the outline alone, so it is updated without the rebuild that
        // outlineChanged() asks for.
        body_->updateFriction(*this);
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return body_ ? body_->rigidbody() : nullptr;
}

void Collider2D::onEnable() {
    // In a world without a Physics2D service the collider isn't attached.
    if (Physics2D* physics = world().service<Physics2D>()) {
        physics->attach(*this);
    }
}

void Collider2D::onDisable() {
    if (body_) {
        body_->physics().detach(*this);
    }
}

void Collider2D::outlineChanged() {
    if (body_) {
        body_->rebuild(*this);
    }
}

// On failure `out` may already hold the entries before the bad one, so callers must discard it, as
// describePoints() does.
bool Collider2D::readPoints(const Value& list, std::vector<Vec2>& out) const {
    const Value::List& entries = list.asList();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].convertsTo(ValueType::Vector2)) {
            refuse("points", "entry " + std::to_string(i) + " is a " +
                                 valueTypeName(entries[i].type()) +
                                 ", not a vector2; the points stay as they were");
            return false;
        }
        out.push_back(entries[i].asVec2());
    }
    return true;
}

Value Collider2D::pointsValue(const std::vector<Vec2>& points) {
    return Value(Value::List(points.begin(), points.end()));
}

void Collider2D::refuse(std::string_view setting, std::string_view why) const {
    log().error(classInfo().name() + " on '" + gameObject().name() + "': " + std::string(setting) +
                " " + std::string(why));
}

}  // namespace engine
