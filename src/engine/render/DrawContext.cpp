/*
 * Draws an image or part of one by asking the cache for a raster close to the shown size, then
 * mapping the region into that raster's pixels.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

namespace engine {
namespace {

// The step doubles until n is below 16 steps: 100 gives step 8 and rounds up to 104. The small
// subtraction absorbs float noise, so 64.0005 stays 64 instead of becoming 72.
int roundUpToStep(float pixels) {
    const int n = std::max(1, static_cast<int>(std::ceil(pixels - 1e-3f)));
    int step = 1;
    while (step * 16 <= n) {
        step *= 2;
    }
    return (n + step - 1) / step * step;
}

}  // namespace

PixelSize DrawContext::rasterSize(Vec2 shown) {
    return {roundUpToStep(shown.x), roundUpToStep(shown.y)};
}

void DrawContext::drawImage(const std::string& path, const DrawQuad& quad, Color tint,
                            Vec2 regionOrigin, Vec2 regionSize) const {
    if (path.empty()) {
        backend_.draw(nullptr, {}, quad, tint);
        return;
    }
    const std::optional<Vec2> natural = images_.naturalSize(path);
    // A zero size would break the divisions below. The placeholder keeps the tint's alpha, so
    // fades still apply.
    if (!natural || natural->x <= 0 || natural->y <= 0) {
        const auto& checker = images_.placeholder();
        backend_.draw(checker.get(), {0, 0, 8, 8}, quad, {1, 1, 1, tint.a});
        return;
    }
    const bool whole = regionSize.x <= 0 || regionSize.y <= 0;
    const Vec2 region = whole ? *natural : regionSize;
    const Vec2 origin = whole ? Vec2(0) : regionOrigin;
    // The whole image at the scale that makes the region fill the quad.
    const Vec2 scale = quad.size / region;
    const std::shared_ptr<const Bitmap> bitmap = images_.get(path, rasterSize(*natural * scale));
    if (!bitmap) {
        return;
    }
    // Uses the raster's real size, since rounding or a PNG can make it differ from the request.
    // For a square 400 pixel SVG with a 100 pixel region shown at 50, the request is 200, the
    // raster 208 and the source width 52.
    const Vec2 toRaster =
        Vec2(static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height())) / *natural;
    const PixelRect source{origin.x * toRaster.x, origin.y * toRaster.y, region.x * toRaster.x,
                           region.y * toRaster.y};
    backend_.draw(bitmap.get(), source, quad, tint);
}

}  // namespace engine
