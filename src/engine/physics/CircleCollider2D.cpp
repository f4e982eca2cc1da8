/*
 * Holds a circle's radius and offset and turns them into one circle piece for the physics.
 * Accepted changes are passed on through outlineChanged(), and describe() uses the same setters
 * for scene data.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SettingText.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    // The negated comparison also refuses NaN, which a plain radius <= 0 would let through.
    if (!(radius > 0) || !std::isfinite(radius)) {
        refuse("radius",
               settingText(radius) + " must be above 0; it stays " + settingText(radius_));
        return;
    }
    radius_ = radius;
    outlineChanged();
}

void CircleCollider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    outlineChanged();
}

std::vector<ShapePiece> CircleCollider2D::pieces(Vec2 scale, std::string& problem) const {
    // A circle can't be stretched, so one factor is used for both axes: radius 0.5 at scale (-3,
    // 2) becomes 1.5.
    const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    if (radius < ShapePiece::kMinLength) {
        problem = "radius " + settingText(radius_) + " at scale " + settingText(scale) +
                  " is too small for the physics";
        return {};
    }
    // The offset, unlike the radius, follows each axis with its sign: (1, 1) at that scale becomes
    // (-3, 2).
    return {{ShapePiece::Kind::Circle, {offset_ * scale}, radius}};
}

void CircleCollider2D::describe(ClassTable<CircleCollider2D>& t) {
    t.setting(
        "radius", ValueType::Float,
        [](CircleCollider2D& c, const Value& v) { c.setRadius(v.asFloat()); },
        [](const CircleCollider2D& c) { return Value(c.radius()); });
    t.setting(
        "offset", ValueType::Vector2,
        [](CircleCollider2D& c, const Value& v) { c.setOffset(v.asVec2()); },
        [](const CircleCollider2D& c) { return Value(c.offset()); });
    describeCommon(t);
}

}  // namespace engine
