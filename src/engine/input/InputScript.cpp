/*
 * Reads the text of an input script into a list of events, each with its frame and its line.
 * parse() cuts the text into lines, drops comments and gives each line to a LineReader, from which
 * the read functions take words left to right: first the moment, then the device, then what that
 * device needs. Anything malformed ends in LineReader::fail(), which throws, so the code after a
 * check can rely on the value. Events are stored in line order, and as times may not go back,
 * their frames do not decrease either.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/input/KeyNames.h"

namespace engine {
namespace {

using Kind = InputScript::Event::Kind;

// The words of one line, read left to right; every failure names the file and the line.
class LineReader {
  public:
    LineReader(std::string_view text, const std::string& fileName, int line)
        : fileName_(fileName), line_(line) {
        std::istringstream words{std::string(text)};
        // Splits at any whitespace. This also drops the '\r' that Windows line endings leave at
        // the end of a line.
        for (std::string word; words >> word;) {
            words_.push_back(word);
        }
    }

    bool empty() const { return words_.empty(); }
    // Consumes the next word if it is `expected`.
    bool take(std::string_view expected) {
        // On a mismatch the word stays unread, so readMoment() can go on to read it as a number.
        // The atEnd() test comes first because there may be no next word to compare.
        if (atEnd() || words_[next_] != expected) {
            return false;
        }
        ++next_;
        return true;
    }
    bool atEnd() const { return next_ == words_.size(); }

    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(fileName_ + ":" + std::to_string(line_) + ": " + message);
    }

    // The next word; fails with "expected <what>" at the end of the line.
    const std::string& word(const std::string& what) {
        if (atEnd()) {
            fail("expected " + what + ", found the end of the line");
        }
        // The reference stays valid for the reader's lifetime, as words_ does not change after the
        // constructor.
        return words_[next_++];
    }

    double number(const std::string& what) {
        const std::string& text = word(what);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up: "1.5s" fails because parsing stops at the 's'.
        // from_chars accepts "inf" and "nan", hence the test for a finite value.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            fail("expected " + what + ", found '" + text + "'");
        }
        return value;
    }

    // `least` is itself allowed. "1.5" fails because parsing stops at the point, and a number too
    // large for long long fails through the error code.
    long long wholeNumber(const std::string& what, long long least) {
        const std::string& text = word(what);
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < least) {
            fail("expected " + what + ", found '" + text + "'");
        }
        return value;
    }

    Vec2 position() {
        // Read into two variables because C++ does not fix the order in which function arguments
        // are evaluated, and x must be taken before y.
        const double x = number("an x position in pixels");
        const double y = number("a y position in pixels");
        return Vec2(static_cast<float>(x), static_cast<float>(y));
    }

    void expectEnd() const {
        // Catches surplus words, such as a position after "touch cancelled 1".
        if (!atEnd()) {
            fail("expected the end of the event, found '" + words_[next_] + "'");
        }
    }

  private:
    // Held by reference, so the name passed in must outlive the reader.
    const std::string& fileName_;
    int line_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// When the event happens, in seconds of the run's clock.
double readMoment(LineReader& reader) {
    if (reader.take("frame")) {
        const long long frame = reader.wholeNumber("a frame number from 1 after 'frame'", 1);
        // Frames become seconds so that both notations can be compared for order: "frame 90" is
        // 1.5 s, which frameAt() turns back into 90.
        return static_cast<double>(frame) * InputScript::kFrameSeconds;
    }
    const std::string what = "a time in seconds from 0 (such as 1.5) or 'frame N'";
    const double seconds = reader.number(what);
    if (seconds < 0) {
        reader.fail("expected " + what + ", found a negative time");
    }
    return seconds;
}

void readKey(LineReader& reader, InputScript::Event& event) {
    const std::string& edge = reader.word("'down' or 'up' after 'key'");
    if (edge == "down") {
        event.kind = Kind::KeyDown;
    } else if (edge == "up") {
        event.kind = Kind::KeyUp;
    } else {
        reader.fail("expected 'down' or 'up' after 'key', found '" + edge + "'");
    }
    // The name is looked up exactly as written in the script; one that keyNamed() does not know
    // fails with the list of names.
    const std::string& name = reader.word("a key name (one of " + knownKeyNames() + ")");
    const std::optional<Key> key = keyNamed(name);
    if (!key) {
        reader.fail("unknown key name '" + name + "'; the keys are " + knownKeyNames());
    }
    event.key = *key;
}

void readTouch(LineReader& reader, InputScript::Event& event) {
    const std::string phases = "'began', 'moved', 'ended' or 'cancelled' after 'touch'";
    const std::string& phase = reader.word(phases);
    if (phase == "began") {
        event.kind = Kind::TouchBegan;
    } else if (phase == "moved") {
        event.kind = Kind::TouchMoved;
    } else if (phase == "ended") {
        event.kind = Kind::TouchEnded;
    } else if (phase == "cancelled") {
        event.kind = Kind::TouchCancelled;
    } else {
        reader.fail("expected " + phases + ", found '" + phase + "'");
    }
    event.touchId = static_cast<int>(reader.wholeNumber("a finger id (a whole number from 0)", 0));
    // A cancelled touch takes no position and leaves the event's at (0, 0).
    if (event.kind != Kind::TouchCancelled) {
        event.position = reader.position();
    }
}

void readPointer(LineReader& reader, InputScript::Event& event) {
    const std::string& action = reader.word("'press', 'release' or 'move' after 'pointer'");
    if (action == "press") {
        event.kind = Kind::PointerPress;
    } else if (action == "release") {
        event.kind = Kind::PointerRelease;
    } else if (action == "move") {
        event.kind = Kind::PointerMove;
    } else {
        reader.fail("expected 'press', 'release' or 'move' after 'pointer', found '" + action +
                    "'");
    }
    event.position = reader.position();
}

std::string describeMoment(double seconds) {
    std::ostringstream out;
    // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
    out << seconds << " s";
    return out.str();
}

}  // namespace

std::uint64_t InputScript::frameAt(double seconds) {
    // Rounds up to the first frame that has reached the time, less a microsecond of tolerance.
    // 0.016667 gives about 0.99996 and so frame 1; without the tolerance it would be 1.00002 and
    // land in frame 2. Time 0 rounds to 0 and is raised to 1 below, as frames count from 1.
    const double frames = std::ceil((seconds - 1e-6) / kFrameSeconds);
    return frames < 1 ? 1 : static_cast<std::uint64_t>(frames);
}

InputScript InputScript::parse(std::string_view text, const std::string& fileName) {
    InputScript script;
    double previousMoment = 0;
    int lineNumber = 0;
    std::size_t begin = 0;
    // With <=, text that ends in a newline gets one more, empty line, which is skipped. Without a
    // final newline, `end` is the text's size, and `begin` moves past it to end the loop.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        // Without a '#', find() returns npos and substr() keeps the whole line.
        line = line.substr(0, line.find('#'));

        LineReader reader(line, fileName, lineNumber);
        // Lines that are blank or hold only a comment were already counted, so line numbers in
        // messages match the file.
        if (reader.empty()) {
            continue;
        }
        const double moment = readMoment(reader);
        // Equal times pass, so several events can share a moment. The comparison uses the times
        // themselves, not the frames: 0.502 after 0.504 fails even though both fall in frame 31.
        if (moment < previousMoment) {
            reader.fail("the time " + describeMoment(moment) +
                        " is earlier than the line before (" + describeMoment(previousMoment) +
                        "); times must not go backwards");
        }
        previousMoment = moment;

        Event event;
        event.frame = frameAt(moment);
        event.line = lineNumber;
        const std::string& device = reader.word("'key', 'touch' or 'pointer' after the time");
        if (device == "key") {
            readKey(reader, event);
        } else if (device == "touch") {
            readTouch(reader, event);
        } else if (device == "pointer") {
            readPointer(reader, event);
        } else {
            reader.fail("expected 'key', 'touch' or 'pointer' after the time, found '" + device +
                        "'");
        }
        // Checked before the event is stored, so a line with surplus words adds nothing.
        reader.expectEnd();
        script.events_.push_back(event);
    }
    return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are; the parser copes with both kinds of line ending.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read the input script '" + file.string() + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

}  // namespace engine
