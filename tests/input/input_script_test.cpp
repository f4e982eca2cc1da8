/*
 * Tests the text format for scripted input and the source that plays it into an Input.
 * InputScript::parse() turns each event line into an Event with a kind, a frame and its line
 * number, or throws an error that starts with the script's name and the line. ScriptedInput then
 * hands over the events up to a given frame, and Input shows them after its next beginFrame().
 * Times are converted at 60 frames per second, with frames counted from 1. The last test parses
 * the examples in the documentation, so it needs the repository's root as working directory.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/KeyNames.h"
#include "engine/input/ScriptedInput.h"

using engine::Input;
using engine::InputScript;
using engine::Key;
using engine::PointerEvent;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vec2;
using Kind = InputScript::Event::Kind;

namespace {

// Returns the message of the error that parsing throws. A text that parses gives "(no error)",
// which matches no expected message, so a line accepted by mistake fails its comparison and shows
// why.
std::string errorOf(const std::string& text) {
    try {
        InputScript::parse(text, "walk.input");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(InputScript, ReadsEveryKindOfEventWithCommentsAndBlankLines) {
    const std::string text =
        "# walk right, jump, then touch and click\n"
        "\n"
        "0     key down D\n"
        "0.5   key up d       # key names ignore case\n"
        "frame 45 key down KeypadPlus\n"
        "1     touch began 2 100 200.5\n"
        "1.25  touch moved 2 150 200\n"
        "1.5   touch ended 2 160 210\n"
        "1.5   touch cancelled 3\n"
        "  2   pointer press 10 20\n"
        "2     pointer move 11 21\r\n"
        "2.5   pointer release 12 22";
    const InputScript script = InputScript::parse(text, "walk.input");
    const std::vector<InputScript::Event>& e = script.events();
    // Twelve lines give ten events: the comment line and the blank one add none.
    ASSERT_EQ(e.size(), 10u);

    EXPECT_EQ(e[0].kind, Kind::KeyDown);
    EXPECT_EQ(e[0].key, Key::D);
    // Time 0 belongs to frame 1, as there is no frame 0.
    EXPECT_EQ(e[0].frame, 1u);
    // Comments and blank lines still count for the line number, so it matches what an editor
    // shows.
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].kind, Kind::KeyUp);
    EXPECT_EQ(e[1].key, Key::D);
    // 0.5 s times 60 frames is frame 30.
    EXPECT_EQ(e[1].frame, 30u);
    EXPECT_EQ(e[2].key, Key::KeypadPlus);
    EXPECT_EQ(e[2].frame, 45u);

    EXPECT_EQ(e[3].kind, Kind::TouchBegan);
    EXPECT_EQ(e[3].touchId, 2);
    EXPECT_EQ(e[3].position, Vec2(100, 200.5f));
    EXPECT_EQ(e[3].frame, 60u);
    EXPECT_EQ(e[4].kind, Kind::TouchMoved);
    EXPECT_EQ(e[5].kind, Kind::TouchEnded);
    EXPECT_EQ(e[5].position, Vec2(160, 210));
    EXPECT_EQ(e[6].kind, Kind::TouchCancelled);
    EXPECT_EQ(e[6].touchId, 3);

    EXPECT_EQ(e[7].kind, Kind::PointerPress);
    // This line starts with spaces and the next one ends in a carriage return; neither may upset
    // the parser.
    EXPECT_EQ(e[7].position, Vec2(10, 20));
    EXPECT_EQ(e[8].kind, Kind::PointerMove);
    EXPECT_EQ(e[9].kind, Kind::PointerRelease);
    EXPECT_EQ(e[9].frame, 150u);
    // The last line has no line break and must still be read.
    EXPECT_EQ(e[9].line, 12);
}

TEST(InputScript, EveryKeyIsKnownByItsName) {
    // Count comes after the last key, so a key added to the enum is tested without a change here.
    // One that lacks a name the parser knows fails.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        const std::string name(engine::keyName(key));
        const InputScript script = InputScript::parse("0 key down " + name, "keys.input");
        ASSERT_EQ(script.events().size(), 1u) << name;
        EXPECT_EQ(script.events()[0].key, key) << name;
    }
}

TEST(InputScript, AnEventAtTimeTTakesEffectInTheFirstFrameWhoseClockHasReachedIt) {
    // The frame is the time times 60, rounded up and at least 1. 0.51 s gives 30.6 and so frame
    // 31. A little slack is allowed for rounded decimals: 0.016667 s gives 1.00002 and still means
    // frame 1, while 0.017 s gives 1.02 and means frame 2.
    const std::vector<std::pair<double, std::uint64_t>> table = {
        {0.0, 1},       // before the first frame
        {1.0 / 60, 1},  // exactly the end of frame 1
        {0.016667, 1},  // 1/60 written with six decimals
        {0.017, 2},     // just past frame 1
        {0.5, 30},      // frame 30 ends at 0.5 s
        {0.51, 31},     //
        {1.0, 60},      //
        {10.0, 600},    //
    };
    for (const auto& [seconds, frame] : table) {
        EXPECT_EQ(InputScript::frameAt(seconds), frame) << seconds;
    }
}

TEST(InputScript, EachMalformedLineIsNamedWithWhatWasExpected) {
    // The list of keys is asked from the engine, so the expected messages stay right when a key is
    // added.
    const std::string keys = engine::knownKeyNames();
    const std::vector<std::pair<std::string, std::string>> table = {
        {"soon key down D",
         "walk.input:1: expected a time in seconds from 0 (such as 1.5) or "
         "'frame N', found 'soon'"},
        {"-1 key down D",
         "walk.input:1: expected a time in seconds from 0 (such as 1.5) or "
         "'frame N', found a negative time"},
        {"frame 0 key down D",
         "walk.input:1: expected a frame number from 1 after 'frame', found '0'"},
        {"frame 2.5 key down D",
         "walk.input:1: expected a frame number from 1 after 'frame', found '2.5'"},
        {"1",
         "walk.input:1: expected 'key', 'touch' or 'pointer' after the time, found the end "
         "of the line"},
        {"1 mouse press 1 2",
         "walk.input:1: expected 'key', 'touch' or 'pointer' after the time, found 'mouse'"},
        {"1 key press D", "walk.input:1: expected 'down' or 'up' after 'key', found 'press'"},
        {"1 key down Q", "walk.input:1: unknown key name 'Q'; the keys are " + keys},
        {"1 key down",
         "walk.input:1: expected a key name (one of " + keys + "), found the end of the line"},
        {"1 key down D D", "walk.input:1: expected the end of the event, found 'D'"},
        {"1 touch began -1 5 5",
         "walk.input:1: expected a finger id (a whole number from 0), found '-1'"},
        {"1 touch lifted 0 5 5",
         "walk.input:1: expected 'began', 'moved', 'ended' or "
         "'cancelled' after 'touch', found 'lifted'"},
        {"1 touch began 0 5",
         "walk.input:1: expected a y position in pixels, found the end of the line"},
        {"1 touch moved 0 x 5", "walk.input:1: expected an x position in pixels, found 'x'"},
        {"1 pointer click 5 5",
         "walk.input:1: expected 'press', 'release' or 'move' after 'pointer', found 'click'"},
        {"1 pointer press 5 inf", "walk.input:1: expected a y position in pixels, found 'inf'"},
    };
    // Messages are compared whole, so a change of wording in the parser has to be made in the
    // table as well.
    for (const auto& [line, message] : table) {
        EXPECT_EQ(errorOf(line), message) << line;
    }
}

TEST(InputScript, ErrorsNameTheLineAndTimesMustNotGoBackwards) {
    EXPECT_EQ(errorOf("# start\n1 key down D\n\n0.5 key up D\n"),
              "walk.input:4: the time 0.5 s is earlier than the line before (1 s); times must "
              "not go backwards");
    // Times are compared in seconds and not in frames. Frame 60 stands for 1 s, and 0.99 s is
    // refused although it would round up to frame 60 too.
    EXPECT_EQ(errorOf("frame 60 key down D\n0.99 key up D"),
              "walk.input:2: the time 0.99 s is earlier than the line before (1 s); times must "
              "not go backwards");
    EXPECT_EQ(errorOf("1 key down D\n1 key up D\nframe 60 key down D\n2 key upp D"),
              "walk.input:4: expected 'down' or 'up' after 'key', found 'upp'");
}

TEST(InputScript, LoadReadsAFileAndNamesOneItCannotRead) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "turnabout_input_script_test.input";
    {
        // The inner block closes the stream at its end, which writes the text out before load()
        // opens the file.
        std::ofstream out(file);
        out << "0.5 key down J\n1 key dwn J\n";
    }
    try {
        InputScript::load(file);
        // This records the failure without leaving the test, so the file is still removed below.
        ADD_FAILURE() << "a malformed file was accepted";
    } catch (const std::runtime_error& e) {
        // When a script is loaded from disk, its path takes the place of the name given to
        // parse().
        EXPECT_EQ(std::string(e.what()),
                  file.string() + ":2: expected 'down' or 'up' after 'key', found 'dwn'");
    }
    // The same path now serves as the file that does not exist.
    std::filesystem::remove(file);
    try {
        InputScript::load(file);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read the input script '" + file.string() + "'");
    }
}

TEST(ScriptedInput, FeedsEachEventBeforeItsFrameInFileOrder) {
    Input input;
    ScriptedInput source(InputScript::parse("0 key down D\n"
                                            "0.5 key up D\n"
                                            "0.5 key down Space\n"
                                            "0.5 key up Space\n"
                                            "frame 31 touch began 0 10 20\n"
                                            "frame 31 touch ended 0 12 20\n"
                                            "frame 33 pointer press 1 2\n",
                                            "run.input"),
                         input);
    std::vector<std::uint64_t> dHeld, spacePressed, touchBegan, touchEnded, pressed;
    for (std::uint64_t frame = 1; frame <= 40; ++frame) {
        // Feeding comes first, because beginFrame() is what makes the events handed over so far
        // visible. The other way round, each event would show up one frame late.
        source.feedThrough(frame);
        input.beginFrame();
        if (input.held(Key::D)) {
            dHeld.push_back(frame);
        }
        if (input.pressed(Key::Space)) {
            spacePressed.push_back(frame);
        }
        // Whatever is not Began is counted as ended, so a stationary or moved touch would show up
        // as an extra frame in touchEnded and fail the check.
        for (const engine::Touch& t : input.touches()) {
            (t.phase == TouchPhase::Began ? touchBegan : touchEnded).push_back(frame);
        }
        if (!input.pointerEvents().empty()) {
            pressed.push_back(frame);
        }
    }
    EXPECT_EQ(dHeld.size(), 29u);  // frames 1 to 29; released in frame 30
    EXPECT_EQ(dHeld.back(), 29u);
    // Space goes down and up within frame 30, and the press is still seen there.
    EXPECT_EQ(spacePressed, std::vector<std::uint64_t>{30});
    EXPECT_EQ(touchBegan, std::vector<std::uint64_t>{31});
    // Both touch events are fed in frame 31, but Input shows the beginning first and holds the end
    // back until the next frame.
    EXPECT_EQ(touchEnded, std::vector<std::uint64_t>{32});
    // The touch's own press and release (frame 31) and the pointer press (frame 33).
    EXPECT_EQ(pressed, (std::vector<std::uint64_t>{31, 33}));
    EXPECT_TRUE(source.finished());
}

TEST(ScriptedInput, AFeedThatSkipsFramesCatchesUpInOrder) {
    Input input;
    ScriptedInput source(
        InputScript::parse("0.1 pointer press 1 1\n0.2 pointer release 2 2\n", "run.input"), input);
    // 0.1 s is frame 6 and 0.2 s is frame 12, so nothing is due by frame 5, and by frame 100 both
    // are.
    source.feedThrough(5);
    EXPECT_FALSE(source.finished());
    source.feedThrough(100);
    EXPECT_TRUE(source.finished());
    input.beginFrame();
    // Both events were fed before a single beginFrame(), so they appear together, in the order of
    // the script.
    ASSERT_EQ(input.pointerEvents().size(), 2u);
    EXPECT_EQ(input.pointerEvents()[0].kind, PointerEvent::Kind::Press);
    EXPECT_EQ(input.pointerEvents()[1].kind, PointerEvent::Kind::Release);
}

TEST(InputScript, TheExamplesOfTheDocumentationAreValid) {
    std::ifstream doc("docs/input-scripts.md");
    ASSERT_TRUE(doc) << "the tests run from the repository's root";
    std::string line, block;
    bool inExample = false;
    int examples = 0;
    while (std::getline(doc, line)) {
        // A fence counts when it fills the whole line exactly, so one with trailing spaces or an
        // indent is passed over.
        if (!inExample && line == "```input") {
            inExample = true;
            block.clear();
        } else if (inExample && line == "```") {
            inExample = false;
            ++examples;
            try {
                // An example has to hold at least one event; a block of nothing but comments
                // parses but fails here.
                EXPECT_FALSE(InputScript::parse(block, "example").events().empty()) << block;
            } catch (const std::runtime_error& e) {
                ADD_FAILURE() << e.what();
            }
        } else if (inExample) {
            // getline() drops the line break, and the parser needs it to tell the lines apart.
            block += line + "\n";
        }
    }
    // The exact number shows when an example is lost, for instance through a changed fence. Adding
    // one to the documentation means raising it here.
    EXPECT_EQ(examples, 3);
}
