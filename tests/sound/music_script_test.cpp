/*
 * Checks the audio pool component and the scene duties it carries along. One-shot sources are
 * listed and thinned out by a timed pass, while looping sources are looked up by clip and reused.
 * The same component also sizes the camera, moves the first pool to the main menu and answers the
 * back key according to the active scene. Tests advance the world by fixed steps, so six of them
 * make up the 0.1 s between two passes.
 */
#include "audio/musicScript.h"

#include <gtest/gtest.h>

#include "audio/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "support/GameWorld.h"
#include "support/Recorder.h"

namespace {

class AudioPool : public testing::Test {
  protected:
    void SetUp() override {
        g.enter("level3");
        pool = &g.world.create("music").addComponent<musicScript>();
        // The first step starts the pool, which also requests the main menu; the tests begin after
        // that.
        g.world.step();
        clip = g.audio.loadClip("sound\\click");
        ASSERT_NE(clip, nullptr);
    }

    void playOneShots(int count) {
        for (int i = 0; i < count; ++i) {
            pool->PlayAudioClip(clip, false);
        }
    }

    test::GameWorld g;
    musicScript* pool = nullptr;
    std::shared_ptr<const engine::AudioClip> clip;
};

// Stands in for the fade panel and counts the exit requests it receives. Registering the method
// under the name "exit" lets a sender reach it without knowing this type.
class ExitListener : public engine::Behaviour<ExitListener> {
  public:
    static constexpr const char* kClassName = "ExitListener";
    int exits = 0;
    void exit() { ++exits; }
    static void describe(engine::ClassTable<ExitListener>& t) {
        t.message("exit", &ExitListener::exit);
    }
};

}  // namespace

TEST_F(AudioPool, TheFirstPoolPersistsAndMovesToTheMainMenu) {
    EXPECT_TRUE(musicScript::loaded);
    EXPECT_EQ(g.world.activeSceneName(), "MainMenu");
    EXPECT_EQ(g.world.find("music"), &pool->gameObject());

    // A pool in a later scene is an ordinary object that keeps no list.
    musicScript& second = g.world.create("music2").addComponent<musicScript>();
    g.world.step();
    second.PlayAudioClip(clip, false);
    EXPECT_TRUE(second.asgroups.empty());
    EXPECT_EQ(g.world.activeSceneName(), "MainMenu");
}

TEST(AudioPoolStart, SizesTheCameraByTheDisplaysShape) {
    struct Case {
        engine::Vec2 screen;
        float size;
    };
    // The width divided by the height decides. 1024 / 768 = 1.333 and the upright 600 / 800 = 0.75
    // give 2.3, while 1030 / 768 = 1.341 is already wide enough for 2.0.
    for (Case c : {Case{{1024, 768}, 2.3f}, Case{{1920, 1080}, 2.0f}, Case{{1030, 768}, 2.0f},
                   Case{{600, 800}, 2.3f}}) {
        test::GameWorld g;
        g.input.setScreenSize(c.screen);
        g.enter("splash");
        engine::Camera& camera = g.world.create("camera").addComponent<engine::Camera>();
        g.world.markPersistent(camera.gameObject());  // outlives the move to the main menu
        g.world.create("music").addComponent<musicScript>();
        g.world.step();
        EXPECT_EQ(camera.orthographicSize, c.size) << c.screen.x << " x " << c.screen.y;
    }
}

TEST_F(AudioPool, OneShotsAreRecycledFifteenAtATime) {
    struct Case {
        int played;
        std::vector<std::size_t> afterPasses;
    };
    // A pass removes 15 sources, but only when more than 30 are listed. So 31 falls to 16 and
    // stays there, 50 goes to 35 and then 20, and 30 is left untouched.
    for (const Case& c : {Case{31, {16, 16}}, Case{50, {35, 20, 20}}, Case{30, {30}}}) {
        // Sources left from the previous case would shift every count in this one.
        pool->asgroups.clear();
        playOneShots(c.played);
        for (std::size_t expected : c.afterPasses) {
            g.world.step(6);  // one pass every 0.1 s
            EXPECT_EQ(pool->asgroups.size(), expected) << c.played << " played";
        }
    }
}

TEST_F(AudioPool, RecyclingWaitsWhileTimeIsStopped) {
    playOneShots(40);
    g.world.time().setTimeScale(0);
    g.world.step(30);
    // Thirty steps would be five passes at normal speed. With time stopped none happens, and the
    // first one afterwards takes 40 down to 25.
    EXPECT_EQ(pool->asgroups.size(), 40u);
    g.world.time().setTimeScale(1);
    g.world.step(6);
    EXPECT_EQ(pool->asgroups.size(), 25u);
}

TEST_F(AudioPool, ALoopingClipReusesItsSource) {
    auto music = g.audio.loadClip("sound\\bgmusic");
    engine::AudioSource* first = pool->PlayAudioClip(music, true);
    engine::AudioSource* again = pool->PlayAudioClip(music, true);
    // The second request finds the source that already holds this clip, so repeating a loop does
    // not add another.
    EXPECT_EQ(first, again);
    EXPECT_TRUE(first->loop);
    EXPECT_TRUE(pool->asgroups.empty());  // looping sources are never listed
    EXPECT_EQ(pool->PlayAudioClip(nullptr, true), nullptr);
}

TEST_F(AudioPool, TheBackKeyGoesBackByScene) {
    GameManager& manager = GameManager::getInstance();
    struct Case {
        const char* scene;
        const char* after;
    };
    for (Case c : {Case{"LevelMenu", "MainMenu"}, Case{"Game", "LevelMenu"},
                   Case{"level4", "level4"}, Case{"helpMenu", "helpMenu"}}) {
        g.enter(c.scene);
        manager.playSfx("click");
        // Stopped time stands for a paused game; the back key has to set it running again even in
        // scenes it does not leave.
        g.world.time().setTimeScale(0);
        // Cleared so that the scene's name can only have been logged by the key press that
        // follows.
        engine::log().clear();
        g.tap(engine::Key::Escape);
        g.world.step();
        EXPECT_EQ(g.world.time().timeScale(), 1.0f) << c.scene;
        EXPECT_TRUE(engine::log().contains(c.scene)) << c.scene;
        EXPECT_EQ(g.world.activeSceneName(), c.after) << c.scene;
        // One side is made a std::string so that the text is compared and not two pointers.
        // Effects are dropped when the scene changes and kept when it stays.
        const bool leftTheScene = std::string(c.scene) != c.after;
        EXPECT_EQ(manager.currentSFX.empty(), leftTheScene) << c.scene;
        // The manager is shared by all cases, so an effect kept by this one must not reach the
        // next.
        manager.stopAllSFX();
    }
}

TEST_F(AudioPool, TheBackKeyInTheMainMenuAsksTheFadeToExit) {
    g.enter("MainMenu");
    ExitListener& fade = g.world.create("PanelFade").addComponent<ExitListener>();
    g.tap(engine::Key::Escape);
    // One press sends exactly one request, and the scene stays as it is.
    EXPECT_EQ(fade.exits, 1);
    EXPECT_EQ(g.world.activeSceneName(), "MainMenu");
}
