/*
 * Lays out, draws and hit-tests a tree of elements. Drawing and picking both run the grids first
 * and then walk down from the canvas's own frame, deriving each child's frame from its parent's.
 * They visit children in opposite orders, so the element drawn last is the first to be offered the
 * pointer.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

void drawTree(GameObject& object, const UIFrame& frame, const DrawContext& context) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.component(i));
        if (graphic && graphic->enabled()) {
            graphic->drawIn(context, frame);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (child.activeInHierarchy() && !child.destroyPending()) {
            drawTree(child, frame.child(child), context);
        }
    }
}

bool catchesPointer(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& c = object.component(i);
        if (!c.enabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(&c);
            graphic && graphic->raycastTarget) {
            return true;
        }
        // An enabled Selectable catches the pointer by itself, even when no graphic beside it has
        // raycastTarget on.
        if (dynamic_cast<const Selectable*>(&c)) {
            return true;
        }
    }
    return false;
}

// Children are tested last-drawn first: what is drawn on top catches the pointer.
GameObject* hit(GameObject& object, const UIFrame& frame, Vec2 screen) {
    for (std::size_t i = object.childCount(); i-- > 0;) {
        GameObject& child = object.child(i);
        if (!child.activeInHierarchy() || child.destroyPending()) {
            continue;
        }
        // The parent's frame is not checked first, so a child reaching outside its parent can
        // still be hit.
        if (GameObject* found = hit(child, frame.child(child), screen)) {
            return found;
        }
    }
    return catchesPointer(object) && frame.contains(screen) ? &object : nullptr;
}

// Works from the parent down, so an outer grid has set its cells' sizes before a grid inside one
// of them is arranged.
void arrangeTree(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (GridLayout* grid = object.getComponent<GridLayout>(); grid && grid->enabled()) {
        grid->arrange();
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        arrangeTree(object.child(i));
    }
}

}  // namespace

float Canvas::scaleIn(const PixelRect& view) const {
    // A reference side of zero or less would make the division meaningless, so the scale falls
    // back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        return 1;
    }
    return std::min(view.w / referenceResolution.x, view.h / referenceResolution.y);
}

UIFrame Canvas::frameIn(const PixelRect& view) const {
    const float scale = scaleIn(view);
    const Vec2 area = referenceResolution * scale;
    // In screen pixels y grows downwards, so the bottom edge has the larger y. A 1280 x 720
    // reference in a 1920 x 1200 view scales by 1.5 to 1920 x 1080, and its bottom left lands at
    // (0, 1140), leaving 60 pixels above and below.
    const Vec2 bottomLeft{view.x + (view.w - area.x) / 2, view.y + (view.h + area.y) / 2};
    // Reference pixels (y up, origin bottom left) to screen pixels (y down).
    const Affine2 toScreen(glm::vec3(scale, 0, 0), glm::vec3(0, -scale, 0),
                           glm::vec3(bottomLeft, 1));
    return {toScreen, referenceResolution, Vec2(0)};
}

GameObject* Canvas::elementAt(Vec2 screen, const PixelRect& view) {
    arrange();
    return hit(gameObject(), frameIn(view), screen);
}

void Canvas::arrange() {
    arrangeTree(gameObject());
}

void Canvas::drawOverlay(const DrawContext& context) {
    arrange();
    drawTree(gameObject(), frameIn(context.view()), context);
}

}  // namespace engine
