// Rendering cost: one frame of 500 sprites and 50 text labels drawn by the software renderer
// into an offscreen 1280 x 720 target, and the probe pass an idle window runs instead of it.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 50;
const char* const kArt[] = {"art/showcase/desk.svg", "art/showcase/plant.svg",
                            "art/showcase/mug.svg", "art/showcase/fan.svg",
                            "art/showcase/floor.svg"};

// Sets up the scene and draws it once, so both benchmarks time repeated frames and not the first
// one.
struct BusyScene {
    BusyScene() {
        renderer =
            &world.emplace<engine::Renderer>(world, engine::SdlRenderBackend::offscreen(1280, 720));
        world.create("camera").addComponent<engine::Camera>();
        for (int i = 0; i < kSprites; ++i) {
            engine::GameObject& object = world.create("sprite" + std::to_string(i));
            // A grid of 25 columns and 20 rows, from (-8.5, -4.8) to (8.3, 4.7). The sprites are 1
            // x 1 but only 0.7 and 0.5 apart, so neighbours overlap and the sorting order matters.
            object.transform().setPosition({static_cast<float>(i % 25) * 0.7f - 8.5f,
                                            static_cast<float>(i / 25) * 0.5f - 4.8f, 0});
            // Two sprites in three are multiplied to angle 0; every third is turned, such as
            // sprite 3 by 111 degrees. The frame thus mixes upright and rotated drawing.
            object.transform().setEulerAngles(
                {0, 0, static_cast<float>((i * 37) % 360) * (i % 3 == 0)});
            auto& sprite = object.addComponent<engine::SpriteRenderer>();
            sprite.image = kArt[i % 5];
            sprite.size = {1, 1};
            // Seven orders against five images: the cycles have no common factor, so each image
            // turns up in every order.
            sprite.sortingOrder = i % 7;
        }
        engine::GameObject& canvas = world.create("canvas");
        canvas.addComponent<engine::Canvas>();
        for (int i = 0; i < kLabels; ++i) {
            engine::GameObject& object = world.create("label" + std::to_string(i), &canvas);
            object.addComponent<engine::UIRect>().size = {240, 40};
            // Five columns and ten rows, from (-500, -300) to (500, 240). Cells of 250 x 60 keep
            // the 240 x 40 labels apart.
            object.transform().setLocalPosition(
                {static_cast<float>(i % 5) * 250 - 500, static_cast<float>(i / 5) * 60 - 300, 0});
            auto& text = object.addComponent<engine::Text>();
            // The number makes every label's text different, so no two labels show the same
            // string.
            text.text = "Level " + std::to_string(i + 1) + ": 300";
            text.fontSize = 28;
        }
        renderer->render();  // rasterises the art and the labels once
    }

    engine::World world;
    // Points at the service that the world holds; it is set in the constructor and valid as long
    // as the world is.
    engine::Renderer* renderer = nullptr;
};

void BM_SoftwareFrame500Sprites50Labels(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) {
        scene.renderer->render();
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}
BENCHMARK(BM_SoftwareFrame500Sprites50Labels)->Unit(benchmark::kMillisecond);

void BM_IdleProbeOfTheSameFrame(benchmark::State& state) {
    BusyScene scene;
    scene.renderer->setDrawOnlyChanges(true);
    // One frame is drawn after the switch and before timing, so that the loop starts from a frame
    // already drawn in this mode.
    scene.renderer->render();
    for (auto _ : state) {
        scene.renderer->render();  // unchanged: only the probe pass runs
    }
    // Counted as in the full frame, though nothing is redrawn, so that the two rates can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}
BENCHMARK(BM_IdleProbeOfTheSameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
