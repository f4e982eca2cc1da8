/*
 * Holds a box's size and offset and turns them into one four-cornered polygon for the physics. The
 * setters pass changes on through outlineChanged(), and describe() routes scene data through the
 * same setters, so its values meet the same checks.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/SettingText.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    // Written as a negated comparison so that NaN is refused too; infinity passes it and needs
    // isfinite.
    if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        refuse("size", settingText(size) + " must be above 0 on both sides; it stays " +
                           settingText(size_));
        return;
    }
    size_ = size;
    outlineChanged();
}

void BoxCollider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    outlineChanged();
}

std::vector<ShapePiece> BoxCollider2D::pieces(Vec2 scale, std::string& problem) const {
    // The absolute value keeps a mirrored object's box positive: size (2, 1) at scale (-1, 2)
    // gives half sides (1, 1).
    const Vec2 half = glm::abs(size_ * scale) * 0.5f;
    if (half.x * 2 < ShapePiece::kMinLength || half.y * 2 < ShapePiece::kMinLength) {
        problem = "size " + settingText(size_) + " at scale " + settingText(scale) +
                  " is too small for the physics";
        return {};
    }
    // Keeps the scale's sign, so mirroring moves the centre to the other side.
    const Vec2 c = offset_ * scale;
    return {{ShapePiece::Kind::Polygon,
             {c + Vec2(-half.x, -half.y), c + Vec2(half.x, -half.y), c + Vec2(half.x, half.y),
              c + Vec2(-half.x, half.y)}}};
}

void BoxCollider2D::describe(ClassTable<BoxCollider2D>& t) {
    t.setting(
        "size", ValueType::Vector2, [](BoxCollider2D& c, const Value& v) { c.setSize(v.asVec2()); },
        [](const BoxCollider2D& c) { return Value(c.size()); });
    t.setting(
        "offset", ValueType::Vector2,
        [](BoxCollider2D& c, const Value& v) { c.setOffset(v.asVec2()); },
        [](const BoxCollider2D& c) { return Value(c.offset()); });
    describeCommon(t);
}

}  // namespace engine
