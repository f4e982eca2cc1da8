/*
 * Draws the image over the element's quad, with color as tint.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawContext.h"

namespace engine {

void Image::drawIn(const DrawContext& context, const UIFrame& frame) {
    context.drawImage(image, frame.quad(), color);
}

}  // namespace engine
