#pragma once
// InputScript: timed input events read from a text file, for headless runs (see
// docs/input-scripts.md). One event a line:
//
//   <when> key down|up <key name>
//   <when> touch began|moved|ended <finger id> <x> <y>
//   <when> touch cancelled <finger id>
//   <when> pointer press|release|move <x> <y>
//
// where <when> is a time in seconds ("1.5") or a frame number ("frame 90"). Positions are
// window pixels from the top left. '#' starts a comment; blank lines are skipped. Times never go
// backwards; events of one frame keep the file's order.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
  public:
    // Headless frames last exactly this long.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    struct Event {
        enum class Kind : std::uint8_t {
            KeyDown,
            KeyUp,
            TouchBegan,
            TouchMoved,
            TouchEnded,
            TouchCancelled,
            PointerPress,
            PointerRelease,
            PointerMove,
        };
        // The frame, counted from 1, before which the event is fed.
        std::uint64_t frame = 1;
        Kind kind = Kind::KeyDown;
        Key key = Key::W;
        int touchId = 0;
        Vec2 position{0};
        int line = 0;  // in the script's text, from 1
    };

    // Reads a script. Throws std::runtime_error("<fileName>:<line>: <what was expected>") for
    // the first malformed line; `fileName` only names the text in messages.
    static InputScript parse(std::string_view text, const std::string& fileName);
    // Reads a script file; also throws std::runtime_error when the file cannot be read.
    static InputScript load(const std::filesystem::path& file);

    // The frame (counted from 1) in which an event at `seconds` takes effect: the first frame
    // whose clock, frames x 1/60 s, has reached it (within a microsecond, so that a time written
    // as k/60 rounded to six decimals lands in frame k).
    static std::uint64_t frameAt(double seconds);

    const std::vector<Event>& events() const { return events_; }

  private:
    std::vector<Event> events_;
};

}  // namespace engine
