#pragma once
// Canvas: the root of a user interface, drawn over the cameras' pictures in screen pixels. Its
// elements (the descendants of its object) are laid out in reference pixels; the canvas scales
// the reference resolution to fit the game view, keeping its aspect, centred. Elements draw in
// hierarchy order: a parent before its children, earlier siblings first (underneath); each
// element's Image and Text components draw in component order.
//
// The canvas object's own transform does not move the interface. Placed at half the reference
// resolution, it makes the transform positions of centre-anchored elements read as reference
// pixels from the canvas's bottom left; UISystem::frameOf() tells where any element is on screen.
//
// Settings (scene data):
//   referenceResolution  vector2, (1280, 720)  the size the layout is made for
//   sortingOrder         int, 0                canvases with a higher order draw on top (and
//                                              catch the pointer first)

#include "engine/core/Behaviour.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class Canvas : public Behaviour<Canvas, ScreenOverlay> {
  public:
    static constexpr const char* kClassName = "Canvas";

    Vec2 referenceResolution{1280, 720};
    int sortingOrder = 0;

    // Screen pixels per reference pixel in a game view of `view`.
    float scaleIn(const PixelRect& view) const;
    // The frame of the canvas's own object: its reference area fitted into `view`.
    UIFrame frameIn(const PixelRect& view) const;
    // The topmost element under `screen` that catches the pointer (see UISystem), or nullptr.
    GameObject* elementAt(Vec2 screen, const PixelRect& view);
    // Runs every GridLayout under the canvas.
    void arrange();

    int overlayOrder() const override { return sortingOrder; }
    void drawOverlay(const DrawContext& context) override;

    static void describe(ClassTable<Canvas>& t) {
        t.setting("referenceResolution", &Canvas::referenceResolution);
        t.setting("sortingOrder", &Canvas::sortingOrder);
    }
};

}  // namespace engine
