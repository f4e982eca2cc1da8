#include "engine/render/Renderer.h"

#include "engine/render/NullRenderBackend.h"

namespace engine {

Renderer::Renderer(World& world, std::unique_ptr<RenderBackend> backend) : world_(world) {
    setBackend(std::move(backend));
}

void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

PixelRect Renderer::viewRect() const {
    return letterbox(backend_->outputSize(), aspect_);
}

void Renderer::render() {
    painter_.paint(world_, *backend_, images_, aspect_);
}

}  // namespace engine
