#pragma once
// Renderer: the service that draws every frame (World calls render() after late updates). It
// owns a backend (a window's SDL renderer, an offscreen software target, or the null backend
// of headless runs) and the cache of images drawn through it. Install it last (after Input,
// UI, physics and audio), as the other layers read its view when they exist.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Service.h"
#include "engine/render/ImageCache.h"
#include "engine/render/ProbeRenderBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScenePainter.h"

namespace engine {

class World;

class Renderer : public Service {
  public:
    // A renderer drawing through `backend` (nullptr: the null backend).
    explicit Renderer(World& world, std::unique_ptr<RenderBackend> backend = nullptr);

    RenderBackend& backend() const { return *backend_; }
    // Replaces the backend (a window opening); textures of the old one go with it.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    ImageCache& images() { return images_; }

    // The game view keeps this width / height; bars fill the rest of the target (0: fill).
    float viewAspect() const { return aspect_; }
    void setViewAspect(float aspect) { aspect_ = aspect; }
    // The game view in target pixels.
    PixelRect viewRect() const;

    // Target pixels per window coordinate (2 on a high-DPI display that reports points);
    // pointer positions are multiplied by it before hit testing. Set by the window.
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    void setPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio > 0 ? ratio : 1; }

    // While set, a frame that would show the same picture as the last one drawn is not drawn
    // again (the window sets it while nothing moves, to save work). The comparison leaves out
    // lines drawn in onPostRender(), which is then not called for the skipped frame.
    void setDrawOnlyChanges(bool on) { drawOnlyChanges_ = on; }
    // Whether the last render() drew its frame.
    bool lastFrameDrawn() const { return drawn_; }

    void render() override;

  private:
    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    ImageCache images_;
    ScenePainter painter_;
    float aspect_ = ScenePainter::kDefaultAspect;
    float pixelsPerPoint_ = 1;
    bool drawOnlyChanges_ = false;
    bool drawn_ = false;
    ProbeRenderBackend probe_;
    std::optional<std::uint64_t> drawnProbe_;  // the probe digest of the last frame drawn
};

}  // namespace engine
