#pragma once
// UIFrame: where a UI element lies on screen in a frame: the map from its local space
// (reference pixels, y up, origin at its pivot) to screen pixels, and its rectangle's size and
// pivot. Frames are worked out from the canvas down each time they are needed, so they always
// follow the transforms and rectangles as they are now.

#include "engine/render/RenderTypes.h"

namespace engine {

class GameObject;

struct UIFrame {
    Affine2 toScreen{1};
    Vec2 size{0};
    Vec2 pivot{0};

    // The rectangle's bottom-left corner in local space.
    Vec2 localMin() const { return -pivot * size; }
    // The rectangle on screen.
    DrawQuad quad() const { return quadOf(toScreen, localMin(), size); }
    // Screen pixels per reference pixel along the element's vertical axis.
    float verticalScale() const { return glm::length(Vec2(toScreen[1])); }
    bool contains(Vec2 screen) const;

    // The frame of `child` inside this one: from its UIRect (anchors, pivot, size) and its
    // transform's local position (the offset from the anchor), z turn and scale. An object
    // without a UIRect is a plain group and shares this frame.
    UIFrame child(const GameObject& child) const;
};

}  // namespace engine
