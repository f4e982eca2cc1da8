#pragma once
// A backend that draws nothing, for headless runs and tests: it only reports an output size.

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
  public:
    explicit NullRenderBackend(Vec2 size = {1280, 720}) : size_(size) {}

    bool drawsPixels() const override { return false; }
    Vec2 outputSize() const override { return size_; }
    void setOutputSize(Vec2 size) { size_ = size; }

    void beginFrame() override {}
    void setClip(const PixelRect*) override {}
    void fill(const PixelRect&, Color) override {}
    void draw(const Bitmap*, const PixelRect&, const DrawQuad&, Color) override {}
    void line(Vec2, Vec2, Color) override {}
    void endFrame() override {}

  private:
    Vec2 size_;
};

}  // namespace engine
