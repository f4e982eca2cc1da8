/*
 * Runs the real window loop on a world prepared by the fixture and checks how it starts, ticks and
 * ends. The runner loads the named scene, whose builder adds a component that records what it sees
 * and quits on its fifth update. Since that component is made inside the run, its findings are
 * kept in static members that the tests read afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/WindowedRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// Quits the game after a number of frames, noting what the window set up.
class QuitLater : public engine::Behaviour<QuitLater> {
  public:
    static constexpr const char* kClassName = "QuitLater";
    static inline int frames = 0;
    static inline double elapsed = 0;
    static inline bool drewPixels = false;
    static inline engine::Vec2 screen{0};

    void update() override {
        ++frames;
        elapsed += world().time().unscaledDeltaTime();
        // This has to be noted during a frame, because once the window is gone the same query
        // answers false.
        drewPixels = world().service<engine::Renderer>()->backend().drawsPixels();
        screen = world().service<engine::Input>()->screenSize();
        if (frames == 5) {
            world().service<engine::Application>()->quit();
        }
    }
};

class Window : public testing::Test {
  protected:
    void SetUp() override {
        // SDL's dummy video driver: a real window loop with no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        world.emplace<engine::Input>();
        world.emplace<engine::Application>();
        // The scene is only registered here; its builder runs when the runner loads "menu" by
        // name.
        world.scenes().add("menu", [](engine::World& w) {
            w.create("camera").addComponent<engine::Camera>();
            w.create("quitter").addComponent<QuitLater>();
        });
        // Static counts survive from one test to the next, and the unknown-scene test relies on
        // starting from zero.
        QuitLater::frames = 0;
        QuitLater::elapsed = 0;
    }

    engine::World world;
};

}  // namespace

TEST_F(Window, RunsFramesOnRealTimeUntilTheGameQuits) {
    app::WindowOptions options;
    options.width = 640;
    options.height = 360;
    ASSERT_EQ(app::runWindowed(world, "menu", options), 0);
    EXPECT_EQ(QuitLater::frames, 5);
    EXPECT_GT(QuitLater::elapsed, 0);
    EXPECT_TRUE(QuitLater::drewPixels);
    EXPECT_EQ(QuitLater::screen, engine::Vec2(640, 360));
    // The renderer the window made outlives it, drawing nothing.
    ASSERT_NE(world.service<engine::Renderer>(), nullptr);
    EXPECT_FALSE(world.service<engine::Renderer>()->backend().drawsPixels());
}

TEST_F(Window, AnUnknownFirstSceneEndsWithStatusOne) {
    EXPECT_EQ(app::runWindowed(world, "noSuchScene"), 1);
    // No update may run when the first scene cannot be found.
    EXPECT_EQ(QuitLater::frames, 0);
}
