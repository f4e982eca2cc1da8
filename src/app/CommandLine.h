#pragma once
// CommandLine: the game's command line, read with CLI11.
//
//   turnabout [--scene NAME] [--prefs FILE] [--fullscreen]          play in a window
//   turnabout --headless --scene NAME [--input FILE] [--seconds S] [--until win|scene-change]
//             [--prefs FILE] [--state-out FILE] [--watch NAME,...] [--screenshot FILE]
//   turnabout --check-level FILE                                      check a level map
//   turnabout --help

#include <optional>
#include <string>

#include "app/HeadlessOptions.h"
#include "app/PlayOptions.h"

namespace app {

class CommandLine {
  public:
    // A run to do (headless, in a window, or a level check), or a text to print and the exit
    // status to end with: the help (status 0, for standard output) or what is wrong with the
    // arguments (status 2, for standard error).
    struct Parsed {
        std::optional<HeadlessOptions> headless;
        std::optional<PlayOptions> play;
        std::optional<std::string> checkLevel;
        std::string text;
        int exitStatus = 0;
    };

    static Parsed parse(int argc, const char* const* argv);
};

}  // namespace app
