/*
 * Checks how the game's arguments become options, and what a run started with them prints and
 * returns. Some tests call the parser directly and look at the options it filled in. Others go
 * through runMain, which calls gameMain in this process with the test scenes, or through
 * runBinary, which starts the built program from a shell. Both helpers return a Ran, in which 0
 * stands for success, 1 for an awaited event that did not come, and 2 for bad arguments or an
 * output that could not be written.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameMain.h"
#include "app/RunnerScenes.h"
#include "app/TempFile.h"

using nlohmann::json;

namespace {

// What one run left behind. The status stays at -1, which no test here expects, until a run has
// set it.
struct Ran {
    int status = -1;
    std::string out, err;
};

// Runs gameMain in this process with the test scenes.
Ran runMain(std::vector<std::string> args) {
    // gameMain expects the program's name first, as main gets it, so the real arguments start at
    // index 1.
    args.insert(args.begin(), "turnabout");
    std::vector<const char*> argv;
    // The strings are taken by reference because the pointers must lead into args itself; a copy
    // would die at the end of its turn. args must not change from here until gameMain returns.
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out, err;
    Ran ran;
    ran.status = app::gameMain(static_cast<int>(argv.size()), argv.data(),
                               test::registerRunnerScenes, out, err);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
}

// Runs the game binary with a shell command line's arguments.
Ran runBinary(const std::string& args) {
    // The names come from the running test, so this works only inside a TEST. The files appear
    // when the shell redirects into them and are removed on return, after both have been read.
    const test::TempFile out("binary.out"), err("binary.err");
    // The single quotes keep paths with spaces whole, while args stays unquoted so that the shell
    // splits it into words. With input from /dev/null the program cannot wait for someone to type.
    const std::string command = std::string("'") + TURNABOUT_BINARY + "' " + args + " >'" +
                                out.path() + "' 2>'" + err.path() + "' </dev/null";
    Ran ran;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be taken out with
    // the macros. If the shell did not exit normally, the result is -1.
    ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ran.out = out.read();
    ran.err = err.read();
    return ran;
}

}  // namespace

TEST(CommandLine, ReadsEveryHeadlessOption) {
    const char* argv[] = {"turnabout",     "--headless", "--scene",     "level3",  "--input",
                          "w.input",       "--seconds",  "12.5",        "--until", "win",
                          "--prefs",       "p.json",     "--state-out", "s.json",  "--watch",
                          "Player,_other", "--watch",    "Main"};
    const app::CommandLine::Parsed parsed =
        app::CommandLine::parse(static_cast<int>(std::size(argv)), argv);
    ASSERT_TRUE(parsed.headless) << parsed.text;
    const app::HeadlessOptions& o = *parsed.headless;
    EXPECT_EQ(o.scene, "level3");
    EXPECT_EQ(o.inputScript, "w.input");
    EXPECT_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.until, app::HeadlessOptions::Until::Win);
    EXPECT_EQ(o.prefsFile, "p.json");
    EXPECT_EQ(o.stateOut, "s.json");
    // One --watch may hold several names split at commas, and a further --watch adds to the list:
    // 'Player,_other' and then 'Main' give three names in that order.
    EXPECT_EQ(o.watch, (std::vector<std::string>{"Player", "_other", "Main"}));

    const char* minimal[] = {"turnabout", "--headless", "--scene",
                             "Walk",      "--until",    "scene-change"};
    const app::CommandLine::Parsed plain = app::CommandLine::parse(6, minimal);
    ASSERT_TRUE(plain.headless);
    EXPECT_EQ(plain.headless->until, app::HeadlessOptions::Until::SceneChange);
    EXPECT_EQ(plain.headless->seconds, 10);
    EXPECT_FALSE(plain.headless->inputScript);
    EXPECT_FALSE(plain.headless->prefsFile);
}

TEST(CommandLine, BadArgumentsExitWithStatusTwoAndSayWhatIsWrong) {
    // Each row holds the arguments and a piece of the expected error text. Only a piece is
    // compared, so the message may say more around it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
        {{"--headless"}, "turnabout: --headless needs --scene NAME"},
        {{"--scene", "Walk", "--until", "win"}, "turnabout: these options need --headless"},
        {{"--headless", "--scene", "Walk", "--fullscreen"},
         "turnabout: --fullscreen is for a window, not --headless"},
        {{"--check-level", "levels/level1.tmj", "--headless"},
         "turnabout: --check-level takes no other option"},
        {{"--headless", "--scene", "Walk", "--bogus"}, "--bogus"},
        {{"--headless", "--scene", "Walk", "--seconds", "-1"},
         "--seconds: expected a number of seconds from 0, found '-1'"},
        {{"--headless", "--scene", "Walk", "--seconds", "soon"},
         "--seconds: expected a number of seconds from 0, found 'soon'"},
        {{"--headless", "--scene", "Walk", "--until", "lose"}, "--until: lose not in"},
        {{"--headless", "--scene", "Walk", "--screenshot", "/nonexistent/folder/a.png"},
         "/nonexistent/folder/a.png"},
        {{"--headless", "--scene", "Nope"},
         "turnabout: there is no scene named 'Nope'; the known scenes are Next, Walk"},
        {{"--headless", "--scene", "Walk", "--input", "/nonexistent/walk.input"},
         "turnabout: cannot read the input script '/nonexistent/walk.input'"},
    };
    for (const auto& [args, message] : table) {
        const Ran ran = runMain(args);
        EXPECT_EQ(ran.status, 2) << args.back();
        EXPECT_NE(ran.err.find(message), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "") << args.back();
    }
}

TEST(CommandLine, AMalformedScriptNamesItsFileAndLine) {
    // The first line is valid and the second is not, so the expected ':2:' shows that lines are
    // counted from 1.
    const test::TempFile script("broken.input", "0 key down D\n0.5 key down Q\n");
    const Ran ran = runMain({"--headless", "--scene", "Walk", "--input", script.path()});
    EXPECT_EQ(ran.status, 2);
    // rfind with position 0 can match only at the very start, which makes this a starts-with test.
    EXPECT_EQ(ran.err.rfind("turnabout: " + script.path() + ":2: unknown key name 'Q'", 0), 0u)
        << ran.err;
}

TEST(CommandLine, TheEndStateIsPrintedOrWrittenToTheStateFile) {
    const Ran printed = runMain({"--headless", "--scene", "Walk", "--seconds", "0.5"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    const json state = json::parse(printed.out);
    EXPECT_EQ(state["frames"], 30);
    EXPECT_EQ(state["scene"], "Walk");
    for (const char* field : {"time", "game", "flags", "prefs", "objects", "log"}) {
        EXPECT_TRUE(state.contains(field)) << field;
    }

    const test::TempFile file("state.json");
    const Ran written = runMain({"--headless", "--scene", "Walk", "--seconds", "0.5", "--until",
                                 "scene-change", "--state-out", file.path()});
    EXPECT_EQ(written.status, 1);  // no scene change came
    EXPECT_EQ(written.out, "");
    // The awaited event did not come, yet the end state is still written, with the 30 frames that
    // ran.
    EXPECT_EQ(json::parse(file.read())["frames"], 30);

    // The arguments are fine here and only the target cannot be written; that gives status 2, not
    // 1.
    const Ran unwritable =
        runMain({"--headless", "--scene", "Walk", "--state-out", "/nonexistent/folder/state.json"});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("cannot write the end state to '/nonexistent/folder/"),
              std::string::npos);
}

TEST(GameBinary, RejectsBadArgumentsWithStatusTwo) {
    const Ran bogus = runBinary("--headless --scene level1 --frobnicate");
    EXPECT_EQ(bogus.status, 2);
    EXPECT_NE(bogus.err.find("--frobnicate"), std::string::npos) << bogus.err;

    const Ran missing = runBinary("--headless --scene NoSuchScene");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("there is no scene named 'NoSuchScene'"), std::string::npos)
        << missing.err;
    EXPECT_EQ(missing.out, "");

    const Ran unreadable = runBinary("--headless --scene level1 --input /nonexistent.input");
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("cannot read the input script '/nonexistent.input'"),
              std::string::npos);
}

TEST(CommandLine, WithoutHeadlessTheGamePlaysInAWindow) {
    const char* plain[] = {"turnabout"};
    const app::CommandLine::Parsed defaults = app::CommandLine::parse(1, plain);
    ASSERT_TRUE(defaults.play) << defaults.text;
    EXPECT_EQ(defaults.play->scene, "splash");
    EXPECT_FALSE(defaults.play->prefsFile);
    EXPECT_FALSE(defaults.play->fullscreen);

    const char* chosen[] = {"turnabout", "--scene", "level2", "--prefs", "p.json", "--fullscreen"};
    const app::CommandLine::Parsed parsed = app::CommandLine::parse(6, chosen);
    ASSERT_TRUE(parsed.play) << parsed.text;
    EXPECT_EQ(parsed.play->scene, "level2");
    EXPECT_EQ(parsed.play->prefsFile, "p.json");
    EXPECT_TRUE(parsed.play->fullscreen);
    EXPECT_FALSE(parsed.headless);
}

TEST(CommandLine, AScreenshotOfTheLastFrameIsSaved) {
    const test::TempFile png("shot.png");
    const Ran ran =
        runMain({"--headless", "--scene", "Walk", "--seconds", "0.1", "--screenshot", png.path()});
    // This has to stop the test on failure, since file_size throws when the file does not exist.
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_GT(std::filesystem::file_size(png.path()), 100u);
}

TEST(GameBinary, HelpPrintsItsUsage) {
    const Ran usage = runBinary("--help");
    // Asking for help is a success, so the text is expected on the output and not among the
    // errors.
    EXPECT_EQ(usage.status, 0);
    EXPECT_NE(usage.out.find("--headless"), std::string::npos);
    EXPECT_NE(usage.out.find("--until"), std::string::npos);
}
