#pragma once
// UISystem: the service that hands pointer presses and releases to the UI. At the start of
// every frame (after Input has read its events) it takes Input's pointer events in order:
//   press    the topmost element under the pointer that catches it (an active element with an
//            enabled Image or Text whose raycastTarget is on, or with a Button or Toggle),
//            across canvases from the highest sorting order down, gets onPointerDown() on every
//            enabled component of its object; that element captures the pointer
//   release  goes to the element that captured that pointer, wherever the pointer is lifted
//            (onPointerUp() on its enabled components); then the capture ends
// Each pointer (the mouse, each finger) has its own capture, so several fingers can hold
// several elements at once. Moves are not delivered. Install it right after Input.

#include <map>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/core/Service.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class Canvas;
class GameObject;
class World;
struct PointerEvent;

class UISystem : public Service {
  public:
    explicit UISystem(World& world) : world_(world) {}

    void beginFrame() override;

    // The element that catches a pointer at `windowPosition` (Input's coordinates), or nullptr.
    GameObject* elementAt(Vec2 windowPosition) const;
    // The element a pointer is held on, or nullptr.
    GameObject* capturedBy(int pointerId) const;

    // The game view the UI is laid out in: the Renderer's, or all of Input's screen without one.
    PixelRect viewRect() const;
    // Where an element lies on screen now; nothing for an object outside every canvas.
    std::optional<UIFrame> frameOf(const GameObject& object) const;

  private:
    Vec2 toPixels(Vec2 windowPosition) const;
    void press(const PointerEvent& event);
    void release(const PointerEvent& event);

    World& world_;
    std::map<int, Ref<GameObject>> captures_;
};

}  // namespace engine
