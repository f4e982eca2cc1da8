#pragma once
// A backend that draws nothing and keeps only the digest of what it was asked to draw, so that
// a frame can be compared with the last one shown before paying for its pixels.

#include "engine/render/RenderBackend.h"

namespace engine {

class ProbeRenderBackend : public RenderBackend {
  public:
    bool drawsPixels() const override { return true; }
    Vec2 outputSize() const override { return size_; }
    void setOutputSize(Vec2 size) { size_ = size; }

    void beginFrame() override { startDigest(); }
    void setClip(const PixelRect*) override {}
    void fill(const PixelRect& rect, Color color) override {
        mix(rect.center().x);
        mix(rect.center().y);
        mix(color);
    }
    void draw(const Bitmap* bitmap, const PixelRect&, const DrawQuad& quad, Color tint) override {
        mix(bitmap ? bitmap->id() : 0);
        mix(quad);
        mix(tint);
    }
    void line(Vec2, Vec2, Color) override {}
    void endFrame() override { finishDigest(); }

  private:
    Vec2 size_{0};
};

}  // namespace engine
