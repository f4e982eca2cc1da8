#pragma once
// A small scene drawn by the software renderer into a 160 x 90 image: a camera at the origin
// with orthographic size 5, so one world unit is 9 pixels and world (x, y) lands on pixel
// (80 + 9x, 45 - 9y). Images come from tests/render/data.

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCache.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"

namespace test {

inline constexpr std::uint32_t kRed = 0xff0000ff;
inline constexpr std::uint32_t kBlue = 0x0000ffff;
inline constexpr std::uint32_t kGreen = 0x00ff00ff;
inline constexpr std::uint32_t kBlackPixel = 0x000000ff;
inline constexpr std::uint32_t kGrey = 0x808080ff;

struct OffscreenScene {
    explicit OffscreenScene(int width = 160, int height = 90)
        : backend(engine::SdlRenderBackend::offscreen(width, height)),
          camera(world.create("camera").addComponent<engine::Camera>()) {
        camera.background = {0.5019608f, 0.5019608f, 0.5019608f, 1};
    }

    engine::SpriteRenderer& sprite(const std::string& name, engine::Vec3 position,
                                   engine::Vec2 size, const std::string& image = "",
                                   engine::Color color = engine::kWhite,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.create(name, parent);
        object.transform().setLocalPosition(position);
        auto& sprite = object.addComponent<engine::SpriteRenderer>();
        sprite.size = size;
        sprite.image = image;
        sprite.color = color;
        return sprite;
    }

    void paint(float aspect = 16.0f / 9.0f) {
        engine::ScenePainter().paint(world, *backend, images, aspect);
    }
    std::uint32_t at(int x, int y) const { return backend->pixel(x, y); }

    engine::World world;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    engine::ImageCache images{"tests/render/data"};
    engine::Camera& camera;
};

}  // namespace test
