#pragma once
// RenderBackend: where a frame is drawn. The scene painter calls it between beginFrame() and
// endFrame(); calls outside that pair are not allowed. Coordinates are the target's pixels
// (RenderTypes.h).

#include <cstdint>

#include "engine/core/Types.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RenderBackend {
  public:
    RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;
    virtual ~RenderBackend() = default;

    // False for a backend that shows nothing: the painter then skips the frame's drawing.
    virtual bool drawsPixels() const = 0;
    // The size of the target in pixels.
    virtual Vec2 outputSize() const = 0;

    // Starts a frame: the whole target becomes black.
    virtual void beginFrame() = 0;
    // Limits drawing to `rect` (nullptr: the whole target).
    virtual void setClip(const PixelRect* rect) = 0;
    virtual void fill(const PixelRect& rect, Color color) = 0;
    // Draws the `source` pixels of `bitmap` into `quad`, tinted (multiplied) by `tint`. A null
    // bitmap draws the quad in the plain tint colour.
    virtual void draw(const Bitmap* bitmap, const PixelRect& source, const DrawQuad& quad,
                      Color tint) = 0;
    virtual void line(Vec2 from, Vec2 to, Color color) = 0;
    // Ends the frame (shows it, for a window).
    virtual void endFrame() = 0;

    // A digest of everything drawn in the last finished frame: equal digests mean the same
    // picture, which lets a window wait for events while nothing changes.
    std::uint64_t frameDigest() const { return lastDigest_; }

  protected:
    void mix(std::uint64_t value) { digest_ = (digest_ ^ value) * 0x100000001b3ull; }
    void mix(float value);
    void mix(const DrawQuad& quad);
    void mix(Color color);
    void startDigest() { digest_ = 0xcbf29ce484222325ull; }
    void finishDigest() { lastDigest_ = digest_; }

  private:
    std::uint64_t digest_ = 0;
    std::uint64_t lastDigest_ = 0;
};

}  // namespace engine
