// Every shipped level is won with three stars by its committed input script, played headless
// through the real game: the play prefab, the level map, the game's components.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/HeadlessRunner.h"
#include "app/SceneTable.h"

namespace fs = std::filesystem;

namespace {

// Both the level maps and the input scripts are looked up below this directory.
const fs::path kRoot = TURNABOUT_SOURCE_DIR;

// The level numbers of assets/levels/levelN.tmj, in order.
std::vector<int> shippedLevels() {
    std::vector<int> levels;
    // The whole file name has to match, so "level3.tmj" counts while "level3.tmj.bak" or
    // "oldlevel3.tmj" is passed over.
    const std::regex name(R"(level(\d+)\.tmj)");
    for (const auto& entry : fs::directory_iterator(kRoot / "assets/levels")) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name)) {
            levels.push_back(std::stoi(match[1]));
        }
    }
    // Directory iteration has no guaranteed order. Sorting the numbers, not the names, puts 10
    // after 9 instead of after 1.
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Plays the level with the script tests/playthroughs/<scene><suffix>.txt.
nlohmann::json play(int level, double seconds, const std::string& suffix = "",
                    app::HeadlessOptions::Until until = app::HeadlessOptions::Until::TimeRunsOut) {
    app::HeadlessOptions options;
    options.scene = "level" + std::to_string(level);
    // The suffix changes only the script, not the scene: level 3 with "_trap" plays "level3" from
    // level3_trap.txt.
    options.inputScript =
        (kRoot / "tests/playthroughs" / (options.scene + suffix + ".txt")).string();
    options.seconds = seconds;
    options.until = until;
    return app::HeadlessRunner(options, app::registerScenes).run().state;
}

class Playthrough : public testing::TestWithParam<int> {};

}  // namespace

TEST(Playthroughs, EveryShippedLevelHasAScript) {
    const std::vector<int> levels = shippedLevels();
    // With no levels found the loop below would pass without checking anything, so a wrong path
    // has to fail here.
    ASSERT_GE(levels.size(), 3u);
    for (int level : levels) {
        EXPECT_TRUE(
            fs::exists(kRoot / "tests/playthroughs" / ("level" + std::to_string(level) + ".txt")))
            << "level " << level << " has no playthrough script";
    }
}

TEST_P(Playthrough, TheScriptWinsTheLevelWithThreeStars) {
    const int level = GetParam();
    const nlohmann::json state = play(level, 15);
    // Stars are stored under the zero-based index but progress as a count: winning level 3 sets
    // levelStar_2 to 3 and levelPassed to 3.
    const std::string index = std::to_string(level - 1);
    EXPECT_EQ(state["scene"], "level" + std::to_string(level));
    EXPECT_TRUE(state["flags"]["isWin"].get<bool>()) << state.dump(2);
    EXPECT_FALSE(state["flags"]["isFail"].get<bool>());
    EXPECT_EQ(state["game"]["cLevelStar"], 3) << "score " << state["game"]["cLevelScore"];
    EXPECT_EQ(state["prefs"]["levelStar_" + index], 3);
    // This needs a run that starts without progress from another level, because a higher stored
    // value would be kept and would not equal this level.
    EXPECT_EQ(state["prefs"]["levelPassed"], level);
}

// The list comes from the directory, so a new level map gets its own test, named after the level,
// with no edit here.
INSTANTIATE_TEST_SUITE_P(Levels, Playthrough, testing::ValuesIn(shippedLevels()),
                         [](const testing::TestParamInfo<int>& param) {
                             return "level" + std::to_string(param.param);
                         });

TEST(Playthroughs, TheSameScriptGivesTheSameEndStateToTheBit) {
    const nlohmann::json first = play(3, 8);
    const nlohmann::json second = play(3, 8);
    // The dump holds the whole state, including the time and the log, and writes floating-point
    // numbers so that they read back exactly. Even a tiny drift between the runs shows up as
    // different text.
    EXPECT_EQ(first.dump(), second.dump());
}

TEST(Playthroughs, WalkingIntoTheSpikesKillsTheHeroAndRestartsTheLevelASecondLater) {
    // The hero reaches the pit between 4.0 s and 4.1 s.
    EXPECT_FALSE(play(3, 4.0, "_trap")["flags"]["isFail"].get<bool>());
    const nlohmann::json dying = play(3, 4.1, "_trap");
    EXPECT_TRUE(dying["flags"]["isFail"].get<bool>()) << dying.dump(2);
    EXPECT_FALSE(dying["flags"]["isWin"].get<bool>());

    // This run ends at the scene change, with 8 seconds as the upper limit.
    const nlohmann::json restarted = play(3, 8, "_trap", app::HeadlessOptions::Until::SceneChange);
    EXPECT_EQ(restarted["scene"], "level3");
    // The restarted scene has the same name, so only the time tells the restart from the first
    // attempt. Death between 4.0 and 4.1 s plus one second gives 5.0 to 5.1, with one frame of
    // 1/60 s allowed on top.
    EXPECT_GE(restarted["time"].get<double>(), 5.0);
    EXPECT_LE(restarted["time"].get<double>(), 5.1 + 1.0 / 60);
    const auto& log = restarted["log"];
    // The search compares whole log entries, so a longer line that merely contains these words
    // would not count.
    EXPECT_NE(std::find(log.begin(), log.end(), "Show ADS"), log.end()) << log.dump();
}
