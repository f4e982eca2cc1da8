/*
 * Runs whole scenes without a window and checks the JSON state and the exit status they end with.
 * Most tests go through runWalk, which turns a script text into an input file, builds a
 * HeadlessRunner and runs it. The script lines press and release keys at a given time or frame. A
 * run stops at its frame limit, at the awaited event or at a quit, whichever comes first, and the
 * expected numbers follow from a fixed step of 1/60 s.
 */
#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/RunnerScenes.h"
#include "app/TempFile.h"

using app::HeadlessOptions;
using app::HeadlessRunner;
using app::RunOutcome;
using nlohmann::json;

namespace {

// options is a copy, so the script path and scene name filled in below do not reach the caller,
// who can reuse the same options for the next run.
RunOutcome runWalk(HeadlessOptions options, const std::string& script = "",
                   const app::SceneSetup& setup = test::registerRunnerScenes) {
    // The file must outlive run(), and it does, as it is removed only when this function returns.
    // An empty script creates no file and leaves inputScript as the caller set it.
    const test::TempFile file("runner.input", script);
    if (!script.empty()) {
        options.inputScript = file.path();
    }
    if (options.scene.empty()) {
        options.scene = "Walk";
    }
    return HeadlessRunner(options, setup).run();
}

}  // namespace

TEST(HeadlessRunner, TheEndStateReportsSceneFramesTimePrefsObjectsAndLog) {
    HeadlessOptions options;
    options.seconds = 1;
    // The scene has no object named Nobody: a watched name that is not found is reported as null,
    // not left out.
    options.watch = {"Walker", "Shadow", "Tilted", "Nobody"};
    const RunOutcome outcome = runWalk(options,
                                       "0 key down D\n"
                                       "0.5 key up D\n"
                                       "0.75 key down Space\n");
    const json& state = outcome.state;
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(state["scene"], "Walk");
    EXPECT_EQ(state["frames"], 60);
    EXPECT_NEAR(state["time"].get<double>(), 1.0, 1e-9);
    EXPECT_EQ(state["game"], json::object());
    EXPECT_EQ(state["flags"], json({{"isPaused", false}, {"isWin", false}, {"isFail", false}}));

    // D held from frame 1 up to frame 29: released in frame 30, at 0.5 s.
    const json& walker = state["objects"]["Walker"];
    EXPECT_NEAR(walker["position"][0].get<double>(), 29.0 / 60, 1e-5);
    EXPECT_EQ(walker["position"][1], 0);
    EXPECT_EQ(walker["active"], true);
    EXPECT_EQ(state["objects"]["Shadow"]["active"], false);
    EXPECT_EQ(state["objects"]["Tilted"]["position"], json({2, 3, 0}));
    EXPECT_NEAR(state["objects"]["Tilted"]["angle"].get<double>(), 30, 1e-4);
    EXPECT_TRUE(state["objects"]["Nobody"].is_null());

    EXPECT_EQ(state["prefs"], json({{"jumps", 1}, {"jumpTime", 0.75}}));
    EXPECT_EQ(state["log"], json::array({"walker started"}));
}

TEST(HeadlessRunner, RunsForTheFramesWhoseClockReachesTheSeconds) {
    // The count is seconds times 60, rounded up: 0.01 s gives 0.6 and so 1 frame, 0.51 s gives
    // 30.6 and so 31, while 0.5 s is exactly 30.
    const std::vector<std::pair<double, std::uint64_t>> table = {
        {0, 0}, {0.01, 1}, {0.5, 30}, {0.51, 31}, {2, 120}};
    for (const auto& [seconds, frames] : table) {
        EXPECT_EQ(HeadlessRunner::framesFor(seconds), frames) << seconds;
    }
    HeadlessOptions options;
    options.seconds = 0.51;
    EXPECT_EQ(runWalk(options).state["frames"], 31);
}

TEST(HeadlessRunner, UntilWinStopsAtTheWinAndFailsWhenTimeRunsOutFirst) {
    HeadlessOptions options;
    options.until = HeadlessOptions::Until::Win;
    const std::string walk = "frame 3 key down D\n";

    options.seconds = 1;
    const RunOutcome won = runWalk(options, walk, test::registerRunnerScenesWithProbe);
    EXPECT_EQ(won.exitStatus, 0);
    EXPECT_EQ(won.state["frames"], 12);  // ten steps, from frame 3 to frame 12
    EXPECT_EQ(won.state["game"], json({{"steps", 10}}));
    EXPECT_EQ(won.state["flags"]["isWin"], true);

    // 0.1 s is 6 frames, so the walker gets only the steps of frames 3 to 6, four of the ten it
    // needs.
    options.seconds = 0.1;
    const RunOutcome late = runWalk(options, walk, test::registerRunnerScenesWithProbe);
    EXPECT_EQ(late.exitStatus, 1);
    EXPECT_EQ(late.state["frames"], 6);
    EXPECT_EQ(late.state["flags"]["isWin"], false);

    options.seconds = 1;
    // The same walk with the setup that has no probe: the win is not noticed, and the run uses up
    // its 60 frames.
    const RunOutcome noProbe = runWalk(options, walk);
    EXPECT_EQ(noProbe.exitStatus, 1);
    EXPECT_EQ(noProbe.state["frames"], 60);
}

TEST(HeadlessRunner, UntilSceneChangeStopsAtTheFirstLoadReloadsIncluded) {
    HeadlessOptions options;
    options.until = HeadlessOptions::Until::SceneChange;
    options.seconds = 1;
    options.watch = {"Arrival", "Walker"};

    const RunOutcome changed = runWalk(options, "frame 20 key down J\n");
    EXPECT_EQ(changed.exitStatus, 0);
    EXPECT_EQ(changed.state["scene"], "Next");
    EXPECT_EQ(changed.state["frames"], 20);
    EXPECT_EQ(changed.state["objects"]["Arrival"]["active"], true);

    // Enter loads Walk again. The scene's name stays the same, so stopping at frame 5 shows that
    // the load itself is noticed and not a change of name.
    const RunOutcome reloaded = runWalk(options, "0 key down D\nframe 5 key down Enter\n");
    EXPECT_EQ(reloaded.exitStatus, 0);
    EXPECT_EQ(reloaded.state["scene"], "Walk");
    EXPECT_EQ(reloaded.state["frames"], 5);
    // The run ends with the frame that loaded the new copy, whose walker has not moved yet.
    EXPECT_EQ(reloaded.state["objects"]["Walker"]["position"], json({0, 0, 0}));

    options.seconds = 0.5;
    const RunOutcome stayed = runWalk(options);
    EXPECT_EQ(stayed.exitStatus, 1);
    EXPECT_EQ(stayed.state["frames"], 30);
}

TEST(HeadlessRunner, AQuitEndsTheRunAfterItsFrame) {
    HeadlessOptions options;
    options.seconds = 1;
    const RunOutcome outcome = runWalk(options, "frame 3 key down Escape\n");
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.state["frames"], 3);
}

TEST(HeadlessRunner, APrefsFileIsReadAndWrittenAndWithoutOneNothingLasts) {
    const test::TempFile prefs("runner.prefs");
    HeadlessOptions options;
    options.seconds = 0.1;
    options.prefsFile = prefs.path();
    runWalk(options, "0 key down Space\n");
    const RunOutcome second = runWalk(options, "0 key down Space\n");
    EXPECT_EQ(second.state["prefs"]["jumps"], 2);
    // The file keeps these numbers under their type, in 'ints', while the end state lists the
    // prefs side by side.
    EXPECT_EQ(json::parse(prefs.read())["ints"]["jumps"], 2);

    options.prefsFile.reset();
    runWalk(options, "0 key down Space\n");
    // With no file each run starts from nothing, so the count is 1 again. Had the file still been
    // in use, it would be 4 by now.
    EXPECT_EQ(runWalk(options, "0 key down Space\n").state["prefs"]["jumps"], 1);
}

TEST(HeadlessRunner, ABadStartIsAnErrorThatSaysWhy) {
    HeadlessOptions options;
    options.scene = "Nope";
    try {
        // The constructor and run() are both inside the try, so it does not matter which of them
        // throws. Reaching the next line means neither did.
        HeadlessRunner(options, test::registerRunnerScenes).run();
        ADD_FAILURE() << "an unknown scene ran";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "there is no scene named 'Nope'; the known scenes are Next, Walk");
    }

    options.scene = "Broken";
    const app::SceneSetup broken = [](engine::World& world) {
        // The return type must be written out, since a body that only throws would be deduced as
        // void. Registering the scene succeeds; the error comes when it is built.
        world.scenes().addPrepared("Broken", []() -> engine::SceneBuild {
            throw std::runtime_error("broken.tmj:4: expected a layer");
        });
    };
    try {
        HeadlessRunner(options, broken).run();
        ADD_FAILURE() << "a broken scene ran";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the scene 'Broken' could not be loaded: "),
                  std::string::npos);
        EXPECT_NE(std::string(e.what()).find("broken.tmj:4: expected a layer"), std::string::npos);
    }
}
