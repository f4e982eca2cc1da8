/*
 * Routes each frame's pointer events to UI elements. beginFrame() passes presses to press(), which
 * finds the element with elementAt() and stores it in captures_ under the pointer's id, and
 * releases to release(), which takes it out again. Hit tests and frameOf() both lay canvases out
 * in viewRect().
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Active canvases, the one drawn last (on top) first.
std::vector<Canvas*> canvasesTopFirst(World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.findComponents<Canvas>()) {
        if (canvas->isActiveAndEnabled()) {
            canvases.push_back(canvas);
        }
    }
    // Sorting upwards and then reversing also reverses ties: orders A 0, B 1, C 1 come out as C,
    // B, A.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

template <class Call>
void forEachEnabledComponent(GameObject& object, Call call) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        // Tested just before each call, so a component that an earlier handler disabled is
        // skipped.
        if (c.isActiveAndEnabled()) {
            call(c);
        }
    }
}

}  // namespace

PixelRect UISystem::viewRect() const {
    if (const Renderer* renderer = world_.service<Renderer>()) {
        return renderer->viewRect();
    }
    const Input* input = world_.service<Input>();
    // Without a Renderer or an Input the view falls back to 1280 by 720.
    const Vec2 screen = input ? input->screenSize() : Vec2(1280, 720);
    return {0, 0, screen.x, screen.y};
}

Vec2 UISystem::toPixels(Vec2 windowPosition) const {
    const Renderer* renderer = world_.service<Renderer>();
    // With 2 pixels per point, window position (100, 50) becomes (200, 100).
    return windowPosition * (renderer ? renderer->pixelsPerPoint() : 1.0f);
}

GameObject* UISystem::elementAt(Vec2 windowPosition) const {
    const Vec2 screen = toPixels(windowPosition);
    const PixelRect view = viewRect();
    for (Canvas* canvas : canvasesTopFirst(world_)) {
        if (GameObject* found = canvas->elementAt(screen, view)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* UISystem::capturedBy(int pointerId) const {
    auto found = captures_.find(pointerId);
    return found == captures_.end() ? nullptr : found->second.get();
}

std::optional<UIFrame> UISystem::frameOf(const GameObject& object) const {
    std::vector<const GameObject*> path;
    for (const GameObject* at = &object; at; at = at->parent()) {
        path.push_back(at);
        if (const Canvas* canvas = at->getComponent<Canvas>()) {
            UIFrame frame = canvas->frameIn(viewRect());
            // The canvas was pushed last and its frame comes from frameIn(), so it is removed
            // before the walk down. For a label in a panel in a canvas, the path is then label,
            // panel, and the reverse walk applies the panel first.
            path.pop_back();
            for (auto step = path.rbegin(); step != path.rend(); ++step) {
                frame = frame.child(**step);
            }
            return frame;
        }
    }
    return std::nullopt;
}

void UISystem::beginFrame() {
    const Input* input = world_.service<Input>();
    if (!input) {
        return;
    }
    // Handlers may add pointer events of their own to Input; take this frame's as they were.
    const std::vector<PointerEvent> events = input->pointerEvents();
    for (const PointerEvent& event : events) {
        if (event.kind == PointerEvent::Kind::Press) {
            press(event);
        } else if (event.kind == PointerEvent::Kind::Release) {
            release(event);
        }
    }
}

void UISystem::press(const PointerEvent& event) {
    GameObject* element = elementAt(event.position);
    if (!element) {
        return;
    }
    // Stored before the handlers run, so capturedBy() already answers inside onPointerDown(). A
    // new press by the same pointer replaces its old capture.
    captures_[event.pointerId] = element;
    const Ref<GameObject> held(element);
    forEachEnabledComponent(*element, [&](Component& c) {
        // A handler may destroy the element; its remaining components then get no call.
        if (held) {
            c.onPointerDown(event);
        }
    });
}

void UISystem::release(const PointerEvent& event) {
    auto found = captures_.find(event.pointerId);
    if (found == captures_.end()) {
        return;
    }
    // Copied out because erasing destroys the map entry. The capture is gone before the handlers
    // run, so they can't find it through capturedBy().
    const Ref<GameObject> held = found->second;
    captures_.erase(found);
    // An element that was deactivated while held gets no onPointerUp(), but its capture has still
    // ended.
    if (GameObject* element = held.get(); element && element->activeInHierarchy()) {
        forEachEnabledComponent(*element, [&](Component& c) {
            if (held) {
                c.onPointerUp(event);
            }
        });
    }
}

}  // namespace engine
