#pragma once
// What a run in a window is asked to do (the command line without --headless).

#include <optional>
#include <string>

namespace app {

struct PlayOptions {
    std::string scene = "splash";  // the first scene
    // Preferences file; without one the player's own, in the per-user data folder.
    std::optional<std::string> prefsFile;
    bool fullscreen = false;
};

}  // namespace app
