/*
 * Draws a frame through the current backend, optionally painting into a digest-only probe first
 * and skipping the real paint when the digest matches that of the last drawn frame.
 */
#include "engine/render/Renderer.h"

#include "engine/render/NullRenderBackend.h"

namespace engine {

Renderer::Renderer(World& world, std::unique_ptr<RenderBackend> backend) : world_(world) {
    setBackend(std::move(backend));
}

void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    // Forgetting the digest makes the new backend draw its first frame.
    drawnProbe_.reset();
}

PixelRect Renderer::viewRect() const {
    return letterbox(backend_->outputSize(), aspect_);
}

void Renderer::render() {
    std::optional<std::uint64_t> probed;
    if (drawOnlyChanges_ && backend_->drawsPixels()) {
        probe_.setOutputSize(backend_->outputSize());
        painter_.paint(world_, probe_, images_, aspect_, ScenePainter::Pass::Probe);
        probed = probe_.frameDigest();
        if (probed == drawnProbe_) {
            drawn_ = false;
            return;
        }
    }
    painter_.paint(world_, *backend_, images_, aspect_);
    // Without a probe this stores an empty value, which equals no later digest.
    drawnProbe_ = probed;
    drawn_ = backend_->drawsPixels();
}

}  // namespace engine
