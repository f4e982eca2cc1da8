/*
 * Checks the single record of game state: how it is made, reset for a level, scored and filled
 * from stored preferences. Resetting reads the active scene's name, so the tests enter a scene
 * before they call it. Scores and stars come from static functions of plain numbers and are
 * checked at the edges of their ranges. The record outlives a test, so the fixture discards it
 * both before and after each one.
 */
#include "state/GameData.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace {

class GameDataTest : public testing::Test {
  protected:
    void SetUp() override { GameData::resetInstanceForTests(); }
    void TearDown() override { GameData::resetInstanceForTests(); }

    // Makes `name` the active scene of the world.
    void enterScene(const std::string& name) {
        // The empty builder is enough, because only the scene's name matters to the record.
        world.scenes().add(name, [](engine::World&) {});
        world.loadSceneNow(name);
    }

    engine::World world;
};

}  // namespace

TEST_F(GameDataTest, TheRecordIsMadeOnceWithItsDefaults) {
    GameData& data = GameData::getInstance();
    // Equal addresses show that later calls return the same record and not a fresh one.
    EXPECT_EQ(&data, &GameData::getInstance());
    EXPECT_EQ(data.interval, 1);
    EXPECT_EQ(data.cLevel, 0);
    EXPECT_TRUE(data.lvStar.empty());
    EXPECT_FALSE(data.main);
}

TEST_F(GameDataTest, SceneNamesGiveTheLevelIndexAndReferenceScore) {
    struct Case {
        const char* scene;
        int level;
        int reference;
    };
    // The index is the number in the name minus one, so "level7" gives 6. Names without a level
    // number fall back to index 0 and its score of 295.
    for (Case c : {Case{"level1", 0, 295}, Case{"level7", 6, 285}, Case{"level12", 11, 279},
                   Case{"level24", 23, 263}, Case{"level25", 24, 262}, Case{"level26", 25, 570},
                   Case{"LevelMenu", 0, 295}, Case{"mainMenu", 0, 295}}) {
        GameData& data = GameData::getInstance();
        // Values other than zero are planted so that the zeros expected below prove a reset.
        data.timeElasped = 17;
        data.itemCarry = 2;
        enterScene(c.scene);
        data.resetData();
        EXPECT_EQ(data.cLevel, c.level) << c.scene;
        EXPECT_EQ(data.bestScoreBase, c.reference) << c.scene;
        EXPECT_EQ(data.timeElasped, 0) << c.scene;
        EXPECT_EQ(data.itemCarry, 0) << c.scene;
    }
}

TEST_F(GameDataTest, ShortSceneNamesOnlyResetTheLevelIndex) {
    GameData& data = GameData::getInstance();
    data.cLevel = 5;
    data.timeElasped = 12;
    data.bestScoreBase = 284;
    data.itemCarry = 1;
    // This name has five characters, one fewer than "level1". It clears the level index but leaves
    // the time, score and item values from above untouched.
    enterScene("show2");
    data.resetData();
    EXPECT_EQ(data.cLevel, 0);
    EXPECT_EQ(data.timeElasped, 12);
    EXPECT_EQ(data.bestScoreBase, 284);
    EXPECT_EQ(data.itemCarry, 1);
}

TEST_F(GameDataTest, ReferenceScoresOutsideTheTable) {
    // Index 31 still gives 570, and from 32 on the tested indices give 590, so a level number that
    // is too large gets a score and does not fail.
    EXPECT_EQ(GameData::referenceScore(31), 570);
    EXPECT_EQ(GameData::referenceScore(32), 590);
    EXPECT_EQ(GameData::referenceScore(35), 590);
    EXPECT_EQ(GameData::referenceScore(40), 590);
    GameData& data = GameData::getInstance();
    data.cLevel = 40;
    // The copy in the record follows the same rule for its own level index.
    data.setLevelData();
    EXPECT_EQ(data.bestScoreBase, 590);
}

TEST_F(GameDataTest, StarBandsAgainstTheReferenceScore) {
    struct Case {
        int seconds;
        int score;
        int stars;
    };
    // A score is 300 minus the seconds, and the stars depend on how far it falls short of the
    // reference. Up to 5 below gives three stars, up to 15 two, up to 20 one, and more gives none.
    // Against 295, a time of 11 s scores 289, which is 6 short and earns two.
    for (Case c : {Case{10, 290, 3}, Case{11, 289, 2}, Case{20, 280, 2}, Case{21, 279, 1},
                   Case{25, 275, 1}, Case{26, 274, 0}}) {
        const int score = GameData::scoreFor(c.seconds);
        EXPECT_EQ(score, c.score) << c.seconds << " s";
        EXPECT_EQ(GameData::starsFor(score, 295), c.stars) << c.seconds << " s";
    }
    // The same distances hold for another reference: 5, 16 and 21 below 279.
    EXPECT_EQ(GameData::starsFor(274, 279), 3);
    EXPECT_EQ(GameData::starsFor(263, 279), 1);
    EXPECT_EQ(GameData::starsFor(258, 279), 0);
}

TEST_F(GameDataTest, ScoresNeverGoBelowZeroAndDoNotWrapAfterAMinute) {
    // The whole time counts: 300 - 61 = 239. Using just the seconds within the minute would give
    // 299.
    EXPECT_EQ(GameData::scoreFor(61), 239);
    EXPECT_EQ(GameData::scoreFor(300), 0);
    // 300 - 301 would be -1, which is held at 0.
    EXPECT_EQ(GameData::scoreFor(301), 0);
}

TEST_F(GameDataTest, ProgressFromAnEmptyStore) {
    engine::Preferences prefs;
    GameData& data = GameData::getInstance();
    data.loadProgress(prefs);
    EXPECT_EQ(data.levelPassed, 0);
    EXPECT_EQ(data.bestScore, 0);
    // Missing keys read as 0, and the star list still gets its full 30 entries.
    EXPECT_EQ(data.lvStar, std::vector<int>(30, 0));
    EXPECT_EQ(data.isSoundOn, 0);
    EXPECT_EQ(data.isSfxOn, 0);
}

TEST_F(GameDataTest, ProgressFromAFilledStore) {
    engine::Preferences prefs;
    prefs.setInt("levelScore_0", 100);
    prefs.setInt("levelScore_5", 200);
    prefs.setInt("levelScore_23", 300);
    prefs.setInt("levelScore_24", 500);  // not one of the scored levels
    prefs.setInt("levelPassed", 6);
    prefs.setInt("levelStar_0", 3);
    prefs.setInt("levelStar_29", 2);
    prefs.setInt("sound", 1);
    prefs.setInt("sfx", 1);

    GameData& data = GameData::getInstance();
    // Loading repeatedly shows which values are replaced and which pile up.
    for (int load = 0; load < 3; ++load) {
        data.loadProgress(prefs);
    }
    // The total is 100 + 200 + 300 and is worked out afresh on each load, so three loads do not
    // triple it.
    EXPECT_EQ(data.bestScore, 600);
    EXPECT_EQ(data.levelPassed, 6);
    ASSERT_EQ(data.lvStar.size(), 90u);  // 30 more on every load
    EXPECT_EQ(data.lvStar[0], 3);
    EXPECT_EQ(data.lvStar[29], 2);
    // The second load's entries begin at index 30 and repeat the first 30, so indices 0 to 29 keep
    // their meaning.
    EXPECT_EQ(data.lvStar[30], 3);
    EXPECT_EQ(data.isSoundOn, 1);
    EXPECT_EQ(data.isSfxOn, 1);
}
