/*
 * Builds an element's local-to-screen map from its parent's, and inverts that map to test whether
 * a screen point is inside.
 */
#include "engine/ui/UIFrame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

bool UIFrame::contains(Vec2 screen) const {
    const float det = glm::determinant(toScreen);
    if (std::abs(det) < 1e-12f) {
        return false;  // scaled to nothing
    }
    const Vec2 local = apply(glm::inverse(toScreen), screen);
    const Vec2 min = localMin();
    return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y &&
           local.y <= min.y + size.y;
}

UIFrame UIFrame::child(const GameObject& object) const {
    const UIRect* rect = object.getComponent<UIRect>();
    if (!rect) {
        return *this;
    }
    const Vec2 parentMin = localMin();
    // The pivot picks the point between the anchors: anchors 0 and 1, pivot 0.5 and a parent 200
    // wide with pivot 0.5 give -100 + 0.5 * 200 = 0, the parent's center.
    const Vec2 anchorPoint =
        parentMin + glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot) * size;
    const Transform& t = object.transform();
    const Vec2 at = anchorPoint + Vec2(t.localPosition());
    const float turn = glm::radians(t.localEulerAngles().z);
    const Vec3 scale = t.localScale();
    const float c = std::cos(turn), s = std::sin(turn);
    // The columns scale first, then turn, then move, so scale follows the element's own axes.
    const Affine2 local(glm::vec3(c * scale.x, s * scale.x, 0),
                        glm::vec3(-s * scale.y, c * scale.y, 0), glm::vec3(at, 1));
    return {toScreen * local, UIRect::sizeIn(*rect, size), rect->pivot};
}

}  // namespace engine
