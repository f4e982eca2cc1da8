#pragma once
// Image: a picture or a plain coloured rectangle filling its element's rectangle. Switching the
// component off (setEnabled(false)) hides it and stops it catching the pointer.
//
// Settings (scene data):
//   image          string, ""      asset path of an SVG or PNG, rasterised at the size shown;
//                                  empty draws a plain rectangle of `color`
//   color          colour, white   multiplies the picture; alpha fades it
//   raycastTarget  bool, true      the element catches pointer presses where it is drawn

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Behaviour<Image, Graphic> {
  public:
    static constexpr const char* kClassName = "Image";

    std::string image;

    void drawIn(const DrawContext& context, const UIFrame& frame) override;

    static void describe(ClassTable<Image>& t) {
        t.setting("image", &Image::image);
        t.setting("color", &Image::color);
        t.setting("raycastTarget", &Image::raycastTarget);
    }
};

}  // namespace engine
