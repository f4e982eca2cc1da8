#pragma once
// UIRect: the rectangle of a UI element inside its parent's rectangle (the canvas's reference
// resolution at the top). Units are reference pixels, y up. The object's transform places it:
// its local position is the offset, in reference pixels, of the element's pivot from its anchor
// point; its z turn and scale turn and scale the element about its pivot (scale 0 hides it).
//
// Settings (scene data):
//   anchorMin  vector2, (0.5, 0.5)  where the rectangle's corners are tied to in the parent,
//   anchorMax  vector2, (0.5, 0.5)  as fractions of the parent's size from its bottom left;
//                                   equal anchors tie the element to one point
//   pivot      vector2, (0.5, 0.5)  the element's own reference point, a fraction of its size
//   size       vector2, (100, 100)  the size, added to the span between the anchors (so with
//                                   anchors (0,0) and (1,1) a size of (0,0) fills the parent)

#include "engine/core/Behaviour.h"

namespace engine {

class UIRect : public Behaviour<UIRect> {
  public:
    static constexpr const char* kClassName = "UIRect";

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};

    // The rectangle's size now, in reference pixels.
    Vec2 computedSize() const;
    float width() const { return computedSize().x; }
    float height() const { return computedSize().y; }

    // The size of `rect` inside a parent of `parentSize`.
    static Vec2 sizeIn(const UIRect& rect, Vec2 parentSize);
    // The rectangle size an object has: its UIRect's, the canvas's reference size for a
    // canvas, its parent's for an object without a UIRect, (0, 0) outside any canvas.
    static Vec2 sizeOf(const GameObject& object);

    static void describe(ClassTable<UIRect>& t) {
        t.setting("anchorMin", &UIRect::anchorMin);
        t.setting("anchorMax", &UIRect::anchorMax);
        t.setting("pivot", &UIRect::pivot);
        t.setting("size", &UIRect::size);
    }
};

}  // namespace engine
