/*
 * Works out sizes by climbing the parents to the nearest canvas on each call; nothing is cached.
 */
#include "engine/ui/UIRect.h"

#include "engine/ui/Canvas.h"

namespace engine {

Vec2 UIRect::sizeIn(const UIRect& rect, Vec2 parentSize) {
    // Anchors 0 and 1 in a parent 800 wide with size -20 give 780.
    return (rect.anchorMax - rect.anchorMin) * parentSize + rect.size;
}

Vec2 UIRect::sizeOf(const GameObject& object) {
    if (const Canvas* canvas = object.getComponent<Canvas>()) {
        return canvas->referenceResolution;
    }
    const Vec2 parentSize = object.parent() ? sizeOf(*object.parent()) : Vec2(0);
    const UIRect* rect = object.getComponent<UIRect>();
    return rect ? sizeIn(*rect, parentSize) : parentSize;
}

Vec2 UIRect::computedSize() const {
    return sizeOf(gameObject());
}

}  // namespace engine
