#pragma once
// ScreenOverlay: the base of components drawn over every camera's picture, in screen pixels
// (the UI canvases). The painter draws overlays after all cameras, by overlayOrder() and then
// in hierarchy order.

#include "engine/core/Component.h"

namespace engine {

class DrawContext;

class ScreenOverlay : public Component {
  public:
    virtual int overlayOrder() const { return 0; }
    // Draws the overlay into the game view. Called by the painter only.
    virtual void drawOverlay(const DrawContext& context) = 0;
};

}  // namespace engine
