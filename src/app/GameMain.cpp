/*
 * Turns a parsed command line into one of three runs, tried in this order: a level check, the game
 * in a window, a headless run. With none of them it prints the parser's text and returns the
 * parser's status. The windowed path builds its World and backends here, while the headless path
 * leaves that to HeadlessRunner and only writes out the state it gets back. Both take their scenes
 * from the same setup callback.
 */
#include "app/GameMain.h"

#include <fstream>
#include <ostream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/ComponentCatalog.h"
#include "app/GameServices.h"
#include "app/WindowedRunner.h"
#include "devtools/LevelCheck.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/SdlApplication.h"

namespace app {
namespace {

constexpr int kInputError = 2;

// Writes the end state where it was asked for; false, with a message, when that fails.
bool writeState(const HeadlessOptions& options, const nlohmann::json& state, std::ostream& out,
                std::ostream& err) {
    const std::string text = state.dump(2) + "\n";
    if (!options.stateOut) {
        out << text;
        return true;
    }
    std::ofstream file(*options.stateOut, std::ios::binary);
    file << text;
    // Closing before the test flushes the buffer, so a write that fails only at the end still
    // shows in the stream's state. A file that never opened fails the same test.
    file.close();
    if (!file) {
        err << "turnabout: cannot write the end state to '" << *options.stateOut << "'\n";
        return false;
    }
    return true;
}

// The game in a window, with the real audio device, the player's preferences and live input.
int play(const PlayOptions& options, const SceneSetup& setup) {
    engine::World world;
    const engine::AssetFolder& assets = engine::AssetFolder::current();
    ServiceBackends backends;
    backends.audio = engine::SdlMixerBackend::openOrSilent(world.time(), assets.root());
    backends.preferences = std::make_unique<engine::FilePreferences>(
        options.prefsFile ? std::filesystem::path(*options.prefsFile)
                          : engine::FilePreferences::defaultFile());
    backends.application = std::make_unique<engine::SdlApplication>();
    installGameServices(world, std::move(backends));
    setup(world);
    // The source needs the Input service, so it comes after installGameServices. The event
    // callback keeps a reference to it, which holds because runWindowed returns before it goes out
    // of scope.
    engine::SdlInputSource input(*world.service<engine::Input>());
    WindowOptions window;
    window.fullscreen = options.fullscreen;
    window.onEvent = [&input](const SDL_Event& event) { input.handle(event); };
    return runWindowed(world, options.scene, window);
}

int checkLevel(const std::string& file, std::ostream& out) {
    return devtools::LevelCheck(componentCatalog(), engine::AssetFolder::current()).run(file, out);
}

}  // namespace

int gameMain(int argc, const char* const* argv, const SceneSetup& setup, std::ostream& out,
             std::ostream& err) {
    const CommandLine::Parsed parsed = CommandLine::parse(argc, argv);
    if (parsed.checkLevel) {
        return checkLevel(*parsed.checkLevel, out);
    }
    if (parsed.play) {
        return play(*parsed.play, setup);
    }
    if (!parsed.headless) {
        std::ostream& to = parsed.exitStatus == 0 ? out : err;
        to << parsed.text << (parsed.text.ends_with('\n') ? "" : "\n");
        return parsed.exitStatus;
    }
    RunOutcome outcome;
    // Only std::runtime_error becomes status 2 here; other exceptions pass on to the caller.
    try {
        outcome = HeadlessRunner(*parsed.headless, setup).run();
    } catch (const std::runtime_error& e) {
        err << "turnabout: " << e.what() << "\n";
        return kInputError;
    }
    // The state is written even when the run ended with status 1; a failed write replaces that
    // status with 2.
    if (!writeState(*parsed.headless, outcome.state, out, err)) {
        return kInputError;
    }
    return outcome.exitStatus;
}

}  // namespace app
