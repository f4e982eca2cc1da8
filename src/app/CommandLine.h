#pragma once
// CommandLine: the game's command line, read with CLI11.
//
//   turnabout --headless --scene NAME [--input FILE] [--seconds S] [--until win|scene-change]
//             [--prefs FILE] [--state-out FILE] [--watch NAME,...]
//   turnabout --help

#include <optional>
#include <string>

#include "app/HeadlessOptions.h"

namespace app {

class CommandLine {
  public:
    // A headless run to do, or a text to print and the exit status to end with: the help
    // (status 0, for standard output) or what is wrong with the arguments (status 2, for
    // standard error).
    struct Parsed {
        std::optional<HeadlessOptions> headless;
        std::string text;
        int exitStatus = 0;
    };

    static Parsed parse(int argc, const char* const* argv);
};

}  // namespace app
