/*
 * Runs the registered showcase scene headlessly and checks it from outside, through logged errors,
 * sampled pixels, component state and simulated pointer input. Each test builds its own world with
 * input, UI and an offscreen renderer, loads the scene, then advances it with explicit steps, so
 * input takes effect only when the world is next stepped.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "devtools/ShowcaseScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

struct Showcase {
    Showcase() {
        world.emplace<engine::Input>();
        world.emplace<engine::UISystem>(world);
        auto backend = engine::SdlRenderBackend::offscreen(1280, 720);
        // Borrowed pointer for reading pixels back; it has to be taken before the move below gives
        // the backend away.
        target = backend.get();
        world.emplace<engine::Renderer>(world, std::move(backend));
        devtools::registerShowcaseScene(world.scenes());
    }

    engine::World world;
    engine::SdlRenderBackend* target = nullptr;
};

}  // namespace

TEST(Showcase, LoadsAndDrawsItsArtWithoutErrors) {
    // The log outlives a single world, so it is emptied before the fixture is built; setup errors
    // then count too.
    engine::log().clear();
    Showcase showcase;
    ASSERT_TRUE(showcase.world.loadSceneNow("showcase"));
    showcase.world.step(3);
    for (const auto& entry : engine::log().entries()) {
        EXPECT_NE(entry.level, engine::Log::Level::Error) << entry.text;
    }
    // The wall colour behind the title, and the wood of the desk top (world (-1, -0.8)).
    EXPECT_EQ(showcase.target->pixel(40, 300), 0xede3ccffu);
    // At 72 px per world unit from the centre (640, 360), x = -1 gives 568 and y = -0.8 gives
    // 57.6, rounded to 58 downwards. Pixels are packed RGBA, red in the top byte.
    const std::uint32_t desk = showcase.target->pixel(640 - 72, 360 + 58);
    EXPECT_GT(desk >> 24, (desk >> 8) & 0xff) << std::hex << desk;  // more red than blue
}

TEST(Showcase, TheButtonThrowsABurstAndTheToggleStopsTheFan) {
    Showcase showcase;
    ASSERT_TRUE(showcase.world.loadSceneNow("showcase"));
    engine::World& world = showcase.world;
    auto& input = *world.service<engine::Input>();
    world.step();
    auto* burst = world.find("explode")->getComponent<engine::ParticleBurst>();
    EXPECT_FALSE(burst->isPlaying());

    // "Burst!" sits 170 px right of and 70 px above the bottom-left corner.
    input.pointerPressed({170, 720 - 70});
    world.step();
    // Released 5 px right and 2 px up from the press: a slight drag must still click.
    input.pointerReleased({175, 720 - 72});
    world.step();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(world.find("txtBursts")->getComponentInChildren<engine::Text>()->text, "Bursts: 1");

    engine::GameObject* fan = world.find("fan");
    const float before = fan->transform().eulerAngles().z;
    world.step(10);
    EXPECT_NE(fan->transform().eulerAngles().z, before);
    input.pointerPressed({1280 - 300, 720 - 70});
    input.pointerReleased({1280 - 300, 720 - 70});
    world.step();
    // Sampled after the step that handles the click, so exact float equality holds if the fan
    // stays still.
    const float stopped = fan->transform().eulerAngles().z;
    world.step(10);
    EXPECT_EQ(fan->transform().eulerAngles().z, stopped);

    const auto shot = std::filesystem::temp_directory_path() / "turnabout_showcase.png";
    EXPECT_EQ(engine::saveScreenshot(world, shot, 960, 540), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}
