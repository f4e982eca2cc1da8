/*
 * Joins the object's matrix to the camera's and draws the image over the resulting quad, placed so
 * the pivot lands on the object.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {

void SpriteRenderer::draw(const DrawContext& context, const CameraView& view) const {
    const Affine2 toScreen = view.worldToScreen() * affineFromMatrix(transform().localToWorld());
    DrawQuad quad = quadOf(toScreen, -pivot * size, size);
    // Comparing with != toggles the flip already in the quad instead of overwriting it.
    quad.flipX = quad.flipX != flipX;
    quad.flipY = quad.flipY != flipY;
    context.drawImage(image, quad, color, regionOrigin, regionSize);
}

}  // namespace engine
