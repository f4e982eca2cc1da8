#pragma once
// Text: a UTF-8 label drawn in its element's rectangle with a TrueType font. Lines break at
// "\n" only. The glyphs are rendered at the size they are shown on screen (the font size times
// the canvas scale), so text stays sharp in any window.
//
// Settings (scene data):
//   text               string, ""                       what is shown
//   font               string, "fonts/DejaVuSans.ttf"   asset path of the font
//   fontSize           int, 32                          size in reference pixels
//   color              colour, white
//   alignment          string, "center"                 "left" | "center" | "right"
//   verticalAlignment  string, "middle"                 "top" | "middle" | "bottom"
//   raycastTarget      bool, false                      labels let presses through to what is
//                                                       under them unless this is on

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Behaviour<Text, Graphic> {
  public:
    static constexpr const char* kClassName = "Text";

    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "fonts/DejaVuSans.ttf";
    int fontSize = 32;
    std::string alignment = "center";
    std::string verticalAlignment = "middle";

    // The size the text takes at its font size, in reference pixels: the widest line by the
    // line height times the line count; (0, 0) for an empty text or a missing font.
    Vec2 preferredSize() const;

    void drawIn(const DrawContext& context, const UIFrame& frame) override;

    static void describe(ClassTable<Text>& t) {
        t.setting("text", &Text::text);
        t.setting("font", &Text::font);
        t.setting("fontSize", &Text::fontSize);
        t.setting("color", &Text::color);
        t.setting("alignment", &Text::alignment);
        t.setting("verticalAlignment", &Text::verticalAlignment);
        t.setting("raycastTarget", &Text::raycastTarget);
    }

  private:
    struct Rendered {
        std::string text, font, alignment;
        int pixels = 0;
        std::shared_ptr<Bitmap> bitmap;
    };

    // The text rendered at `pixels`, white (the colour tints it when drawn); kept while the
    // text, font, size and alignment stay the same.
    const Bitmap* rendered(int pixels);

    Rendered cache_;
};

}  // namespace engine
