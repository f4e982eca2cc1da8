/*
 * Draws a string by rendering it to a white bitmap at its on-screen pixel size, then placing that
 * bitmap in the element's rectangle and tinting it. drawIn() gets the bitmap from rendered(),
 * which keeps one result and renders again when its inputs change. preferredSize() measures at the
 * plain font size, without the canvas scale, and does not touch that cache.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/ui/FontCache.h"

namespace engine {
namespace {

// The share of the free width left of the block; a string other than "left" or "right" counts as
// centered.
float horizontalFraction(const std::string& alignment) {
    return alignment == "left" ? 0.0f : alignment == "right" ? 1.0f : 0.5f;
}

// Local y points up, so "bottom" is 0 and "top" is 1.
float verticalFraction(const std::string& alignment) {
    return alignment == "bottom" ? 0.0f : alignment == "top" ? 1.0f : 0.5f;
}

int wrappedAlign(const std::string& alignment) {
    return alignment == "left"    ? TTF_WRAPPED_ALIGN_LEFT
           : alignment == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                  : TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

Vec2 Text::preferredSize() const {
    TTF_Font* face = text.empty() ? nullptr : FontCache::shared().font(font, std::max(1, fontSize));
    if (!face) {
        return Vec2(0);
    }
    int widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // Runs once per line, empty ones included: "a\n" counts two lines, the second adding height
    // but no width.
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) {
            widest = std::max(widest, w);
        }
        ++lines;
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // The first line takes the font height and each later one a line skip: height 38 and skip 40
    // give 118 for three lines.
    const int height = TTF_FontHeight(face) + (lines - 1) * TTF_FontLineSkip(face);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

const Bitmap* Text::rendered(int pixels) {
    if (cache_.bitmap && cache_.pixels == pixels && cache_.text == text && cache_.font == font &&
        cache_.alignment == alignment) {
        return cache_.bitmap.get();
    }
    // Replacing the entry drops the old bitmap, so a pointer returned earlier must not be kept. If
    // rendering fails the bitmap stays null, and the next call tries again.
    cache_ = {text, font, alignment, pixels, nullptr};
    if (TTF_Font* face = FontCache::shared().font(font, pixels)) {
        // The alignment is state of the TTF_Font itself, so it is set before each render.
        TTF_SetFontWrappedAlign(face, wrappedAlign(alignment));
        cache_.bitmap = Bitmap::adopt(
            TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    }
    return cache_.bitmap.get();
}

void Text::drawIn(const DrawContext& context, const UIFrame& frame) {
    if (text.empty() || fontSize <= 0) {
        return;
    }
    const float scale = frame.verticalScale();
    const int pixels = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (pixels <= 0) {
        return;
    }
    const Bitmap* bitmap = rendered(pixels);
    if (!bitmap) {
        return;
    }
    // The block's size in reference pixels, placed in the rectangle by the alignment.
    const float perPixel = static_cast<float>(fontSize) / static_cast<float>(pixels);
    // Converts back to reference pixels: font size 32 at scale 1.5 renders at 48, and a bitmap 300
    // wide becomes a block 200 wide.
    const Vec2 block =
        Vec2(static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height())) * perPixel;
    const Vec2 min = frame.localMin();
    const Vec2 origin{min.x + (frame.size.x - block.x) * horizontalFraction(alignment),
                      min.y + (frame.size.y - block.y) * verticalFraction(verticalAlignment)};
    DrawQuad quad = quadOf(frame.toScreen, origin, block);
    // Unturned text lands on whole pixels, so its glyphs are copied and not resampled.
    if (quad.angle == 0 && std::abs(quad.size.x - static_cast<float>(bitmap->width())) < 0.5f) {
        quad.size = {static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height())};
        // Rounds the corner, not the center, because an odd size has its center on a half pixel:
        // width 101 centered at 200.3 starts at 149.8, snaps to 150 and is centered at 200.5.
        quad.center = glm::round(quad.center - quad.size / 2.0f) + quad.size / 2.0f;
    }
    const PixelRect source{0, 0, static_cast<float>(bitmap->width()),
                           static_cast<float>(bitmap->height())};
    context.backend().draw(bitmap, source, quad, color);
}

}  // namespace engine
