/*
 * Checks how the play controller starts a level, counts time, pauses, records a win and moves
 * between scenes. A test usually builds a PlayScene, calls MainScript methods or steps the world
 * at 60 steps to a second, then reads GameData, the stored prefs, the log or the scene objects.
 * The pause, win and fail flags are static and GameData is a singleton, so both outlive a single
 * scene, and tests set them only after the scene has started. Scene names count levels from one,
 * while cLevel and the score keys count from zero.
 */
#include "play/MainScript.h"

#include <gtest/gtest.h>

#include "audio/GameManager.h"
#include "audio/musicScript.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "state/GameData.h"
#include "support/PlayScene.h"

using test::PlayScene;

TEST(PlayController, StartsTheLevelFromTheSceneName) {
    PlayScene scene("level7");
    const GameData& data = GameData::getInstance();
    // The number in the scene name minus one: "level7" gives index 6, while the label still shows
    // 7.
    EXPECT_EQ(data.cLevel, 6);
    EXPECT_EQ(data.bestScoreBase, 285);
    EXPECT_EQ(data.main.get(), scene.main);
    EXPECT_EQ(scene.text("levelText"), "Level: 7");
    EXPECT_EQ(scene.main->mainCamera.get(), &scene.object("gameCamera"));
    EXPECT_TRUE(scene.main->musicScript);
    // The comparison covers the whole list, so a second start of the music would fail it as well.
    EXPECT_EQ(scene.played(), std::vector<std::string>{"bgmusic"});
    EXPECT_FALSE(MainScript::isPaused || MainScript::isWin || MainScript::isFail);
}

TEST(PlayController, PicksTheMusicByScene) {
    struct Case {
        const char* scene;
        int level;
        bool bgmusicAfter;
    };
    // In "level1" the first source (the menu's music) is stopped and the unforced request for
    // the music that is still current restarts nothing; other levels let the music go on.
    for (Case c : {Case{"level1", 0, false}, Case{"level2", 1, true}, Case{"show0", 0, false},
                   Case{"show3", 0, false}}) {
        test::GameWorld g;
        g.enter("before");
        g.world.create("music").addComponent<musicScript>();  // the first pool
        // The pool gets two steps before music is requested from it, so that the music is already
        // there when the scene under test loads.
        g.world.step(2);
        GameManager::getInstance().playMusic("bgmusic", false);
        // The scene holds nothing but the controller, so a change in the music can only come from
        // its start-up.
        g.world.scenes().add(c.scene,
                             [](engine::World& w) { w.create("Main").addComponent<MainScript>(); });
        g.world.loadSceneNow(c.scene);
        g.world.step();
        const std::vector<std::string> now = g.audio.playing();
        const bool playing = std::find(now.begin(), now.end(), "bgmusic") != now.end();
        EXPECT_EQ(playing, c.bgmusicAfter) << c.scene;
        // The "show" scenes end up with level index 0 whatever their number: "show3" gives 0, not
        // 2.
        EXPECT_EQ(GameData::getInstance().cLevel, c.level) << c.scene;
    }
}

TEST(PlayController, TheTimerCountsWholeSecondsAndKeepsCountingPastAMinute) {
    PlayScene scene("level1");
    GameData& data = GameData::getInstance();
    EXPECT_EQ(data.timeElasped, 1);  // the first tick comes at once
    // The scene arrives with one second already counted, so 58 more seconds of steps give 1 + 58 =
    // 59.
    scene.world.step(60 * 58);
    EXPECT_EQ(data.timeElasped, 59);
    scene.world.step(60);
    EXPECT_EQ(data.timeElasped, 60);  // no wrap: a slower attempt never scores better
    scene.world.step(60);
    EXPECT_EQ(data.timeElasped, 61);
    // The score falls by one point a second from 300: 300 - 61 = 239.
    EXPECT_EQ(GameData::scoreFor(data.timeElasped), 239);

    MainScript::isPaused = true;
    scene.world.step(180);
    EXPECT_EQ(data.timeElasped, 61);
    // The flag is cleared before the time scale drops to 0, so each way of stopping is tested
    // alone. In either case 180 running steps would have added 3 seconds.
    MainScript::isPaused = false;
    scene.world.time().setTimeScale(0);
    scene.world.step(180);
    EXPECT_EQ(data.timeElasped, 61);
}

TEST(PlayController, TrapTilesAreRenamedAtTheStart) {
    test::GameWorld g;
    g.world.scenes().add("level4", [](engine::World& w) {
        // Two of these names contain "Tile" with a capital T and become "trap". "officetile"
        // differs only in case and keeps its name, so the match is case-sensitive.
        for (const char* name : {"officeTrapTile", "aTileEnd", "officeEnemy", "officetile"}) {
            w.create(name).setTag("enemy");
        }
        // The name would match, but the object has no "enemy" tag. It must still be found by its
        // old name afterwards, which shows that renaming is limited to tagged objects.
        w.create("TileNoTag");
        w.create("Main").addComponent<MainScript>();
    });
    g.world.loadSceneNow("level4");
    g.world.step();
    // Renaming leaves the tag in place, so the lookup by tag still returns all four objects.
    EXPECT_EQ(g.world.findAllWithTag("enemy").size(), 4u);
    std::vector<std::string> names;
    for (engine::GameObject* o : g.world.findAllWithTag("enemy")) {
        names.push_back(o->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"trap", "trap", "officeEnemy", "officetile"}));
    EXPECT_NE(g.world.find("TileNoTag"), nullptr);
}

TEST(PlayController, ThePauseButtonTogglesThePanel) {
    PlayScene scene("level2");
    engine::GameObject* panel = scene.main->menu.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());  // hidden on the first frame

    MainScript::isPaused = true;  // what the pause button does first
    scene.main->showMenu(0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(MainScript::isPaused);
    // The second call both hides the panel and clears isPaused, so the button does not have to
    // reset the flag itself.
    scene.main->showMenu(0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(MainScript::isPaused);

    scene.main->showMenu(0);
    // The flag is set between two calls because the second one would otherwise hide the panel, as
    // it did above.
    MainScript::isFail = true;
    scene.main->showMenu(0);
    EXPECT_TRUE(panel->activeSelf());  // after a death the panel stays up
}

TEST(PlayController, AWinIsPresentedOnceAndNeverAfterADeath) {
    PlayScene scene("level3");
    scene.main->gameWinUI();
    EXPECT_TRUE(MainScript::isWin);
    EXPECT_TRUE(scene.object("scorePanel").getComponent<engine::Image>()->enabled());
    // The count is taken after the first call, so whatever that call saved is left out and only
    // writes by the repeated call would show.
    const int writes = scene.counted.writes;
    scene.main->gameWinUI();
    EXPECT_EQ(scene.counted.writes, writes);  // nothing saved twice

    PlayScene dead("level2");
    // The first half left the static isWin true, so the last check also depends on the flag having
    // been cleared when the second scene started.
    MainScript::isFail = true;
    dead.main->gameWinUI();
    EXPECT_FALSE(MainScript::isWin);
}

TEST(PlayController, TheWinBoardSlidesInAndThenAsksForTheStars) {
    PlayScene scene("level1");
    scene.world.step(60 * 4);  // 5 seconds counted
    scene.main->gameWinUI();
    scene.world.step(90);  // 1.5 s: the title is in, the board is still on its way
    // The title is compared with a tolerance of one unit, while the doors must already be at their
    // closed positions, 282 to either side.
    EXPECT_NEAR(scene.object("levelCompleteTitle").transform().localPosition().y, 250, 1);
    EXPECT_NEAR(scene.object("leftdoorp").transform().localPosition().x, -282, 1e-3);
    EXPECT_NEAR(scene.object("rightdoorp").transform().localPosition().x, 282, 1e-3);
    EXPECT_FALSE(scene.object("star0").getComponent<engine::Image>()->enabled());
    // Four more seconds let the board arrive and the three stars appear one after another.
    scene.world.step(60 * 4);
    EXPECT_EQ(scene.object("panelboard").transform().localPosition(), engine::Vec3(0, 0, 0));
    // 300 - 5 = 295. The 5.5 seconds stepped since the win have not lowered the score, so the
    // clock no longer counts against the player.
    EXPECT_EQ(GameData::getInstance().cLevelScore, 295);
    EXPECT_EQ(GameData::getInstance().cLevelStar, 3);
    for (const char* star : {"star0", "star1", "star2"}) {
        EXPECT_TRUE(scene.object(star).getComponent<engine::Image>()->enabled()) << star;
    }
    const std::vector<std::string> sounds = scene.played();
    const std::vector<std::string> expected = {"bgmusic", "applaud", "star0", "star1", "star2"};
    // The order matters: applause comes before the stars, and each star has its own sound, played
    // once.
    EXPECT_EQ(sounds, expected);
}

TEST(PlayController, AWinSavesAnEqualOrBetterScoreAndUnlocksTheNextLevelOnce) {
    struct Case {
        const char* scene;
        int storedScore;
        int storedPassed;
        int score;
        int scoreAfter;
        int passedAfter;
        bool scoreWritten;
    };
    // An equal score is written again (290 over 290), a lower one is not (280 under 290).
    // Replaying "level3" with 5 levels passed leaves 5. "level24" raises 23 to 24, but "level25"
    // does not raise 24 to 25, so the stored progress stops there.
    for (Case c :
         {Case{"level1", 290, 0, 280, 290, 1, false}, Case{"level1", 290, 0, 290, 290, 1, true},
          Case{"level3", 0, 5, 270, 270, 5, true}, Case{"level24", 0, 23, 250, 250, 24, true},
          Case{"level25", 0, 24, 250, 250, 24, true}}) {
        PlayScene scene(c.scene);
        const int level = GameData::getInstance().cLevel;
        scene.prefs.setInt("levelScore_" + std::to_string(level), c.storedScore);
        scene.prefs.setInt("levelPassed", c.storedPassed);
        // The score is set by hand because gameWin stores this value and does not work it out from
        // the timer, which stands at one second here.
        GameData::getInstance().cLevelScore = c.score;
        // The baseline is read after the prefs are seeded, so the setup writes are not counted.
        const int before = scene.counted.writes;
        scene.main->gameWin();
        EXPECT_TRUE(MainScript::isPaused && MainScript::isWin);
        EXPECT_EQ(scene.prefs.getInt("levelScore_" + std::to_string(level)), c.scoreAfter)
            << c.scene;
        EXPECT_EQ(scene.prefs.getInt("levelPassed"), c.passedAfter) << c.scene;
        // Progress is expected to be written only when it changes. The first case therefore makes
        // one write (progress), the second two (score and progress), the third one (score).
        const int passedWrites = c.passedAfter != c.storedPassed ? 1 : 0;
        EXPECT_EQ(scene.counted.writes - before, (c.scoreWritten ? 1 : 0) + passedWrites)
            << c.scene;
    }
}

TEST(PlayController, NextLevelLoadsTheFollowingLevelOrTheMainMenu) {
    struct Case {
        int level;
        const char* loads;
    };
    // The name to load is the index plus two: index 6 is "level7", so "level8" follows. Index 24
    // still leads on to "level26", and 25 falls back to the menu.
    for (Case c :
         {Case{6, "level8"}, Case{23, "level25"}, Case{24, "level26"}, Case{25, "MainMenu"}}) {
        PlayScene scene("level1");
        for (const char* name : {"level8", "level25", "level26"}) {
            scene.world.scenes().add(name, [](engine::World&) {});
        }
        // Starting "level1" has set the index to 0, so it is overwritten only now, after the scene
        // is up.
        GameData::getInstance().cLevel = c.level;
        // Dropping earlier lines makes sure that the messages checked below come from this call.
        engine::log().clear();
        scene.main->nextLevel();
        scene.world.step();
        EXPECT_EQ(scene.world.activeSceneName(), c.loads) << c.level;
        EXPECT_TRUE(engine::log().contains("next level"));
        EXPECT_EQ(engine::log().contains("yes,load next"), c.level <= 24) << c.level;
    }
}

TEST(PlayController, ANextLevelThatIsNotInstalledKeepsTheLevelToRetry) {
    PlayScene scene("level3");
    // "level4" has not been added to the scene table, so this request cannot be met. The index
    // must stay at 2, or a retry would aim at a level that does not exist.
    scene.main->nextLevel();
    scene.world.step();
    EXPECT_EQ(scene.world.activeSceneName(), "level3");
    EXPECT_EQ(GameData::getInstance().cLevel, 2);
    scene.main->gameReplay();
    scene.world.step();
    EXPECT_EQ(scene.world.activeSceneName(), "level3");
    // One load for the start and one for the replay; the failed request adds none.
    EXPECT_EQ(scene.world.sceneLoadCount(), 2u);
}

TEST(PlayController, BackToTheMenuClearsThePlayState) {
    PlayScene scene("level2");
    // All three flags are raised first because, being static, they would otherwise carry over into
    // the menu and the next level.
    MainScript::isPaused = MainScript::isWin = MainScript::isFail = true;
    scene.main->backMenu();
    scene.world.step();
    EXPECT_FALSE(MainScript::isPaused || MainScript::isWin || MainScript::isFail);
    EXPECT_EQ(scene.world.activeSceneName(), "MainMenu");
}
