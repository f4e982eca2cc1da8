/*
 * Checks the result panel by driving PanelMenu in a loaded level and reading back its texts, saved
 * preferences, sounds and images. Each test builds a PlayScene first and then writes the shared
 * GameData and MainScript state that the panel reads. showMenuTitle takes the occasion as a
 * number, and its effects are checked without stepping the world. showStars plays out over time,
 * so those tests step frames before looking.
 */
#include "menus/PanelMenu.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameData.h"
#include "support/PlayScene.h"

using test::PlayScene;

namespace {

// The named object must exist and carry a PanelMenu, because both pointers are dereferenced
// unchecked.
PanelMenu& panelOf(PlayScene& scene, const char* name) {
    return *scene.world.find(name)->getComponent<PanelMenu>();
}

// Names come back in slot order, so comparing the vectors also checks which button sits in which
// slot.
std::vector<std::string> buttonNames(const PanelMenu& panel) {
    return {panel.btn0->name(), panel.btn1->name(), panel.btn2->name()};
}

std::vector<std::string> buttonLabels(const PanelMenu& panel) {
    return {panel.btnText0->text, panel.btnText1->text, panel.btnText2->text};
}

}  // namespace

TEST(ResultPanel, EachOccasionNamesAndLabelsTheButtons) {
    PlayScene scene("level12");
    GameData::getInstance().timeElasped = 37;
    scene.main->menu->setActive(true);
    PanelMenu& pause = panelOf(scene, "PanelMenu");

    MainScript::isPaused = true;
    pause.showMenuTitle(0);
    // The score is 300 less the elapsed time: 300 - 37 = 263. No frame is stepped in between, so
    // the time is still exactly 37.
    EXPECT_EQ(scene.text("TimeScore"), "263");
    EXPECT_EQ(GameData::getInstance().cLevelScore, 263);
    EXPECT_EQ(buttonNames(pause), (std::vector<std::string>{"btnResume", "btnRetry", "btnTitle"}));
    EXPECT_EQ(buttonLabels(pause), (std::vector<std::string>{"RESUME", "RESTART", "MAIN MENU"}));
    EXPECT_EQ(pause.titleSp->text, "GAME PAUSED");

    MainScript::isFail = true;
    pause.showMenuTitle(2);
    EXPECT_EQ(buttonNames(pause), (std::vector<std::string>{"btnRetry", "btnTitle", "buttonMore"}));
    EXPECT_EQ(buttonLabels(pause), (std::vector<std::string>{"RETRY", "TITLE", "MORE GAME"}));
    EXPECT_EQ(pause.titleSp->text, "LEVEL FAILED");
    EXPECT_EQ(scene.played().back(), "gameover");

    pause.showMenuTitle(7);  // scores, and leaves the buttons as they were
    EXPECT_EQ(buttonNames(pause), (std::vector<std::string>{"btnRetry", "btnTitle", "buttonMore"}));
}

TEST(ResultPanel, ALevelClearRecordsTheWinWithTheScoreJustShown) {
    PlayScene scene("level3");
    GameData::getInstance().timeElasped = 8;
    PanelMenu& board = panelOf(scene, "panelboard");
    MainScript::isWin = true;
    board.showMenuTitle(1);
    EXPECT_EQ(buttonNames(board), (std::vector<std::string>{"btnNext", "btnRetry", "btnTitle"}));
    EXPECT_EQ(buttonLabels(board), (std::vector<std::string>{"NEXT", "RESTART", "MAIN MENU"}));
    // Score keys count levels from zero, so level3 saves under 2, while levelPassed holds the
    // level number itself. The score is 300 - 8 = 292.
    EXPECT_EQ(scene.prefs.getInt("levelScore_2"), 292);
    EXPECT_EQ(scene.prefs.getInt("levelPassed"), 3);
    EXPECT_TRUE(MainScript::isPaused);
    EXPECT_EQ(scene.played().back(), "applaud");
}

TEST(ResultPanel, StarsFollowTheReferenceScoreAndOnlyBetterOrEqualOnesAreSaved) {
    struct Case {
        int score;
        int stored;
        int stars;
        int storedAfter;
    };
    // The cases sit on both sides of each limit below 279: up to 5 under gives three stars (274),
    // up to 15 two (264), up to 20 one (259), and 258 none.
    for (Case c : {Case{274, 0, 3, 3}, Case{273, 0, 2, 2}, Case{264, 0, 2, 2}, Case{263, 0, 1, 1},
                   Case{259, 2, 1, 2}, Case{258, 0, 0, 0}, Case{264, 2, 2, 2}}) {
        PlayScene scene("level12");  // reference score 279
        GameData& data = GameData::getInstance();
        scene.prefs.setInt("levelStar_11", c.stored);
        data.cLevelScore = c.score;
        // Taken after the stored star is set up, so that write is not counted as the panel's.
        const int before = scene.counted.writes;
        panelOf(scene, "panelboard").showStars();
        scene.world.step(60 * 4);
        EXPECT_EQ(data.cLevelStar, c.stars) << c.score;
        EXPECT_EQ(scene.prefs.getInt("levelStar_11"), c.storedAfter) << c.score;
        // An equal result is written again, even 0 over 0; with 2 stored, a one-star result writes
        // nothing.
        EXPECT_EQ(scene.counted.writes - before, c.stars >= c.stored ? 1 : 0) << c.score;
        EXPECT_EQ(data.lvStar.at(11), c.stars >= c.stored ? c.stars : 0) << c.score;
        std::size_t starSounds = 0;
        for (const std::string& sound : scene.played()) {
            // rfind from position 0 matches only at the start, so this counts the sounds whose
            // names begin with "star".
            starSounds += sound.rfind("star", 0) == 0;
        }
        EXPECT_EQ(starSounds, static_cast<std::size_t>(c.stars)) << c.score;
    }
}

TEST(ResultPanel, StarsPopInOneASecondWithTheirSounds) {
    PlayScene scene("level1");
    GameData::getInstance().cLevelScore = 295;
    PanelMenu& board = panelOf(scene, "panelboard");
    board.showStars();
    scene.world.step(9);  // 0.15 s: the first star has appeared and is growing
    engine::GameObject& first = scene.object("star0");
    EXPECT_TRUE(first.getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(scene.object("star1").getComponent<engine::Image>()->enabled());
    // 69 frames in all, or 1.15 s: past the second star's appearance.
    scene.world.step(60);
    EXPECT_TRUE(scene.object("star1").getComponent<engine::Image>()->enabled());
    scene.world.step(120);
    EXPECT_EQ(board.ncstar, 3);
    EXPECT_NEAR(first.transform().localScale().x, 1, 1e-4);  // grown to 2 and back to 1
    const std::vector<std::string> sounds = scene.played();
    // Only the last three sounds are compared, so earlier ones don't matter.
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 3, sounds.end()),
              (std::vector<std::string>{"star0", "star1", "star2"}));
}
