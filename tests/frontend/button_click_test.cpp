/*
 * Clicks buttons by name on a ButtonClick in a play scene and checks what each one sets off:
 * pausing, scene changes, a saved setting, a store page, quitting, zooming. DispatcherScene
 * supplies the scene, and its click() hands the dispatcher a short-lived object with the button's
 * name. Some effects show at once, while scene changes and fades are checked after the world has
 * been stepped. The last test clicks nothing: it follows the fade that starts when a dispatcher is
 * added.
 */
#include "frontend/ButtonClick.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "state/GameData.h"
#include "support/PlayScene.h"

using test::PlayScene;

namespace {

// Reports the platform it was given, so that one machine can run the branches of several
// platforms.
class PhoneApplication : public engine::Application {
  public:
    explicit PhoneApplication(engine::RuntimePlatform platform) : platform_(platform) {}
    engine::RuntimePlatform platform() const override { return platform_; }

  private:
    engine::RuntimePlatform platform_;
};

// A play scene with a dispatcher and a FadeBG image.
struct DispatcherScene : PlayScene {
    explicit DispatcherScene(const std::string& name = "level2") : PlayScene(name) {
        // The image has to exist before the dispatcher is added, because adding the dispatcher
        // turns it black at once and starts the fade.
        world.create("FadeBG").addComponent<engine::Image>();
        dispatcher = &world.create("buttons").addComponent<ButtonClick>();
    }
    // Clicks a button object named `name`.
    void click(const std::string& name) {
        // A bare object with the right name is enough for the dispatcher, which tells the buttons
        // apart by it. Destroying it afterwards keeps a second click on the same name from piling
        // up objects.
        engine::GameObject& button = world.create(name);
        dispatcher->Clicked(&button);
        button.destroy();
    }
    ButtonClick* dispatcher;
};

// Counts the "zoom" messages it gets. Registering the method under that name in describe() lets
// the zoom button reach it without knowing this class.
class ZoomCounter : public engine::Behaviour<ZoomCounter> {
  public:
    static constexpr const char* kClassName = "ZoomCounter";
    int zooms = 0;
    void zoom() { ++zooms; }
    static void describe(engine::ClassTable<ZoomCounter>& t) {
        t.message("zoom", &ZoomCounter::zoom);
    }
};

}  // namespace

TEST(ButtonDispatcher, EveryButtonClicksAndUnknownNamesDoNothingMore) {
    DispatcherScene scene;
    for (const char* name : {"levelButton", "buttonStart", "somethingElse"}) {
        scene.click(name);
    }
    // A scene change would take effect in this step, so the scene name is checked after it.
    scene.world.step();
    EXPECT_EQ(scene.played(), (std::vector<std::string>{"click", "click", "click"}));
    EXPECT_EQ(scene.world.activeSceneName(), "level2");
    EXPECT_FALSE(MainScript::isPaused);
}

TEST(ButtonDispatcher, ThePauseButtonStopsTimeAndShowsThePanel) {
    DispatcherScene scene;
    scene.click("btnMenu");
    EXPECT_EQ(scene.world.time().timeScale(), 0.0f);
    EXPECT_TRUE(MainScript::isPaused);
    EXPECT_TRUE(scene.main->menu->activeSelf());
    scene.click("btnResume");
    EXPECT_EQ(scene.world.time().timeScale(), 1.0f);
    EXPECT_FALSE(MainScript::isPaused);
    EXPECT_FALSE(scene.main->menu->activeSelf());

    scene.click("btnResume");  // not paused: only the time scale
    EXPECT_FALSE(scene.main->menu->activeSelf());

    MainScript::isWin = true;
    scene.click("btnMenu");
    EXPECT_FALSE(MainScript::isPaused);  // a won level is not marked paused
    EXPECT_TRUE(scene.main->menu->activeSelf());
}

TEST(ButtonDispatcher, RetryNextAndTitleReachTheController) {
    struct Case {
        const char* button;
        const char* scene;
    };
    // Each case gets a scene of its own, since the click replaces the one that is loaded.
    for (Case c :
         {Case{"btnRetry", "level2"}, Case{"btnNext", "level3"}, Case{"btnTitle", "MainMenu"},
          Case{"btnBackMenu", "MainMenu"}, Case{"buttonReturn", "MainMenu"}}) {
        DispatcherScene scene;
        // "btnNext" leads from level2 to level3, which must be registered to be loaded; an empty
        // builder is enough.
        scene.world.scenes().add("level3", [](engine::World&) {});
        // Time stands still as it does in the pause menu, and the scene change must work all the
        // same.
        scene.world.time().setTimeScale(0);
        scene.click(c.button);
        scene.world.step();
        EXPECT_EQ(scene.world.activeSceneName(), c.scene) << c.button;
        // For "btnRetry" the name is level2 before and after the click, so the count is what
        // proves that the level was loaded again.
        EXPECT_EQ(scene.world.sceneLoadCount(), 2u) << c.button;  // the scene's own load, then this
    }
}

TEST(ButtonDispatcher, TheTransparencyButtonCyclesTheSavedValue) {
    DispatcherScene scene;
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        scene.click("btnTrans");
        seen.push_back(scene.prefs.getFloat("buttonTran"));
    }
    // The value alternates between two steps: the third click goes from 0.5 back to 0.2.
    EXPECT_EQ(seen, (std::vector<float>{0.2f, 0.5f, 0.2f}));
    // A value that is neither of the two steps, such as 1, leads to 0.5.
    EXPECT_EQ(ButtonClick::nextButtonTransparency(1.0f), 0.5f);
}

TEST(ButtonDispatcher, TheRateButtonOpensTheStorePageOfThePlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        std::vector<std::string> opened;
    };
    const std::vector<Case> table = {
        {engine::RuntimePlatform::WP8Player, {}},
        {engine::RuntimePlatform::Other,
         {"https://play.google.com/store/apps/details?id=com.turnabout.game"}},
        {engine::RuntimePlatform::IPhonePlayer,
         {"itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id="
          "1000000001&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software"}}};
    for (const Case& c : table) {
        DispatcherScene scene;
        // The application must be in place before the click, as the dispatcher takes the platform
        // from it and opens the address through it.
        auto& app = scene.world.provide<engine::Application>(
            std::make_unique<PhoneApplication>(c.platform));
        // The log is shared by all cases, so without clearing it a "rateme" from an earlier case
        // would satisfy the check below.
        engine::log().clear();
        scene.click("buttonRate");
        EXPECT_TRUE(engine::log().contains("rateme"));
        EXPECT_EQ(app.openedURLs(), c.opened);
    }
}

TEST(ButtonDispatcher, ExitButtonsQuitOrHideTheConfirmation) {
    DispatcherScene scene;
    engine::GameObject& mask = scene.world.create("exitMask");
    scene.click("btnExitNo");
    EXPECT_FALSE(mask.activeSelf());
    auto& app = *scene.world.service<engine::Application>();
    EXPECT_FALSE(app.quitRequested());
    scene.click("btnExitYes");
    EXPECT_TRUE(app.quitRequested());
}

TEST(ButtonDispatcher, TheZoomButtonZoomsThePlayCamera) {
    DispatcherScene scene;
    ZoomCounter& counter = scene.object("gameCamera").addComponent<ZoomCounter>();
    scene.click("btnZoom");
    EXPECT_EQ(counter.zooms, 1);
}

TEST(ButtonDispatcher, EnablingFadesTheScreenInFromBlack) {
    DispatcherScene scene;
    engine::Image& mask = *scene.object("FadeBG").getComponent<engine::Image>();
    EXPECT_EQ(mask.color, engine::kBlack);
    EXPECT_TRUE(mask.enabled());
    // The fade takes about 62 steps, so after 31 of them half of the black is left; once it is
    // over the image is switched off.
    scene.world.step(31);
    EXPECT_NEAR(mask.color.a, 0.5f, 0.02f);
    scene.world.step(31);
    EXPECT_FALSE(mask.enabled());

    // A second dispatcher fades the same image; while time stands still it stays black.
    scene.world.time().setTimeScale(0);
    scene.world.create("moreButtons").addComponent<ButtonClick>();
    // 120 steps are nearly twice the length of the fade, so it would have ended here if it did not
    // follow the time scale.
    scene.world.step(120);
    EXPECT_TRUE(mask.enabled());
    EXPECT_EQ(mask.color.a, 1.0f);
    scene.world.time().setTimeScale(1);
    scene.world.step(62);
    EXPECT_FALSE(mask.enabled());
}
