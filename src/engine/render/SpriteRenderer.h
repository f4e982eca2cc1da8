#pragma once
// SpriteRenderer: an image drawn in the scene on its object's plane. It turns and scales with
// the object and its parents (a negative scale mirrors it); the component's enabled flag is its
// visibility.
//
// Settings (scene data):
//   image         string, ""          asset path of an SVG or PNG ("art/tiles/floor.svg");
//                                     empty draws a plain rectangle of `color`
//   size          vector2, (1, 1)     world units covered by the image
//   pivot         vector2, (0.5, 0.5) the point of the image at the object's position, as a
//                                     fraction of size from the bottom left
//   color         colour, white       multiplies the image (alpha fades it)
//   flipX, flipY  bool, false         mirror the image about its vertical / horizontal axis
//   sortingOrder  int, 0              lower orders are drawn first (underneath)
//   regionOrigin  vector2, (0, 0)     top-left corner of the part of the image to show, in the
//                                     image's own pixels
//   regionSize    vector2, (0, 0)     size of that part; (0, 0) shows the whole image

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Drawable.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer, Drawable> {
  public:
    static constexpr const char* kClassName = "SpriteRenderer";

    std::string image;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;
    Vec2 regionOrigin{0};
    Vec2 regionSize{0};

    void draw(const DrawContext& context, const CameraView& view) const override;

    static void describe(ClassTable<SpriteRenderer>& t) {
        t.setting("image", &SpriteRenderer::image);
        t.setting("size", &SpriteRenderer::size);
        t.setting("pivot", &SpriteRenderer::pivot);
        t.setting("color", &SpriteRenderer::color);
        t.setting("flipX", &SpriteRenderer::flipX);
        t.setting("flipY", &SpriteRenderer::flipY);
        t.setting("sortingOrder", &SpriteRenderer::sortingOrder);
        t.setting("regionOrigin", &SpriteRenderer::regionOrigin);
        t.setting("regionSize", &SpriteRenderer::regionSize);
    }
};

}  // namespace engine
