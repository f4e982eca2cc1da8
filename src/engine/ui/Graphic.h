#pragma once
// Graphic: the base of UI components that draw in their element's rectangle (Image, Text).
// A graphic whose raycastTarget is on makes its element catch the pointer (see UISystem).

#include "engine/core/Component.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class DrawContext;

class Graphic : public Component {
  public:
    Color color = kWhite;
    bool raycastTarget = true;

    // Draws into the element's frame. Called by the canvas only.
    virtual void drawIn(const DrawContext& context, const UIFrame& frame) = 0;
};

}  // namespace engine
