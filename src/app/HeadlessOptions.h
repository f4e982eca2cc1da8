#pragma once
// What one headless run is asked to do (the command line's --headless options).

#include <optional>
#include <string>
#include <vector>

namespace app {

struct HeadlessOptions {
    enum class Until { TimeRunsOut, Win, SceneChange };

    std::string scene;
    std::optional<std::string> inputScript;
    double seconds = 10;
    Until until = Until::TimeRunsOut;
    // Preferences file; without one the run keeps preferences in memory only.
    std::optional<std::string> prefsFile;
    // Where the end state goes; without a file it is printed.
    std::optional<std::string> stateOut;
    std::vector<std::string> watch;
    // A PNG of the last frame, drawn offscreen.
    std::optional<std::string> screenshot;
};

}  // namespace app
