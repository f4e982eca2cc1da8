#pragma once
// DrawContext: what a component draws with during a frame: the backend, the image cache and
// the game view (the letterboxed part of the target). Only valid while the painter runs.

#include <string>

#include "engine/render/ImageCache.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class DrawContext {
  public:
    DrawContext(RenderBackend& backend, ImageCache& images, const PixelRect& view)
        : backend_(backend), images_(images), view_(view) {}

    RenderBackend& backend() const { return backend_; }
    ImageCache& images() const { return images_; }
    const PixelRect& view() const { return view_; }

    // Draws the image at `path` (asset folder) into `quad`, tinted by `tint`; an empty path
    // draws a plain rectangle of the tint colour, a missing image the placeholder.
    // `regionOrigin`/`regionSize` pick part of the image in its own pixels from the top left
    // (a size of 0 means the whole image). SVG images are rasterised near the shown size.
    void drawImage(const std::string& path, const DrawQuad& quad, Color tint,
                   Vec2 regionOrigin = Vec2(0), Vec2 regionSize = Vec2(0)) const;

    // The raster size used for an image shown at `shown` pixels: rounded up in steps of at
    // most an eighth of its size, so that a growing or shrinking image reuses a few rasters.
    static PixelSize rasterSize(Vec2 shown);

  private:
    RenderBackend& backend_;
    ImageCache& images_;
    PixelRect view_;
};

}  // namespace engine
