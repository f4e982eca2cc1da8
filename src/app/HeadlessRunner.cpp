/*
 * Runs the game frame by frame with scripted input and a fixed time step, then gathers the end
 * state. The run loads the script, builds the world, installs services, registers scenes and loads
 * the first one, in that order, since each step uses what came before. The loop ends at the last
 * frame, at a met condition or at a quit request. Problems with the script, the scene or the
 * screenshot leave as exceptions, so no outcome is returned for them.
 */
#include "app/HeadlessRunner.h"

#include <stdexcept>

#include "app/EndState.h"
#include "app/GameServices.h"
#include "app/PlayStateProbe.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screenshot.h"

namespace app {
namespace {

constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;

std::string sceneList(engine::World& world) {
    std::string out;
    for (const std::string& name : world.scenes().names()) {
        out += (out.empty() ? "" : ", ") + name;
    }
    return out.empty() ? "no scene is registered" : "the known scenes are " + out;
}

// Searches from the newest entry back to index first, so errors logged earlier are not blamed.
// With first 5 and 8 entries it looks at 7, 6 and 5. The counter stays one above the index because
// an unsigned value cannot go below zero.
std::string lastLoggedError(std::size_t first) {
    const auto& entries = engine::log().entries();
    for (std::size_t i = entries.size(); i > first; --i) {
        if (entries[i - 1].level == engine::Log::Level::Error) {
            return entries[i - 1].text;
        }
    }
    return "it failed";
}

}  // namespace

// Zero, negative and NaN times all fail the comparison and give no frames.
std::uint64_t HeadlessRunner::framesFor(double seconds) {
    return seconds > 0 ? engine::InputScript::frameAt(seconds) : 0;
}

RunOutcome HeadlessRunner::run() const {
    // Taken before anything else, so that lines logged during loading and set-up count as part of
    // the run.
    const std::size_t firstLogEntry = engine::log().entries().size();
    engine::InputScript script = options_.inputScript
                                     ? engine::InputScript::load(*options_.inputScript)
                                     : engine::InputScript{};
    engine::World world;
    installServices(world);
    setup_(world);
    engine::ScriptedInput input(std::move(script), *world.service<engine::Input>());

    loadStartScene(world);
    // Counted after the start scene is in, so that its own load does not satisfy SceneChange.
    const std::uint64_t startLoads = world.sceneLoadCount();
    const std::uint64_t lastFrame = framesFor(options_.seconds);
    const auto* application = world.service<engine::Application>();

    // Without a condition, running out of time is success, so this starts true. With one it stays
    // false until the condition is met, and a run of no frames or an early quit then ends with
    // status 1.
    bool reached = options_.until == HeadlessOptions::Until::TimeRunsOut;
    std::uint64_t frames = 0;
    while (frames < lastFrame) {
        ++frames;
        input.feedThrough(frames);
        world.frame(engine::InputScript::kFrameSeconds);
        // Tested before the quit request, so a frame that both meets the condition and quits
        // counts as reached.
        if (untilReached(world, startLoads)) {
            reached = true;
            break;
        }
        if (application->quitRequested()) {
            break;
        }
    }
    if (options_.screenshot) {
        const std::string error = engine::saveScreenshot(world, *options_.screenshot,
                                                         kScreenshotWidth, kScreenshotHeight);
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
    }
    return {reached ? 0 : 1, endState(world, frames, options_.watch, firstLogEntry)};
}

// The engine's services in the agreed order, each with its headless backend.
void HeadlessRunner::installServices(engine::World& world) const {
    ServiceBackends backends;
    if (options_.prefsFile) {
        backends.preferences = std::make_unique<engine::FilePreferences>(*options_.prefsFile);
    }  // else kept in memory: a test run never touches a player's save
    installGameServices(world, std::move(backends));
}

void HeadlessRunner::loadStartScene(engine::World& world) const {
    if (!world.scenes().contains(options_.scene)) {
        throw std::runtime_error("there is no scene named '" + options_.scene + "'; " +
                                 sceneList(world));
    }
    const std::size_t before = engine::log().entries().size();
    if (!world.loadSceneNow(options_.scene)) {
        throw std::runtime_error("the scene '" + options_.scene +
                                 "' could not be loaded: " + lastLoggedError(before));
    }
}

bool HeadlessRunner::untilReached(const engine::World& world, std::uint64_t startLoads) const {
    switch (options_.until) {
        case HeadlessOptions::Until::Win: {
            // Without a probe the Win condition is never met, and the run goes on until its time
            // is up or the game quits.
            const auto* probe = world.service<PlayStateProbe>();
            return probe != nullptr && probe->playFlags().isWin;
        }
        case HeadlessOptions::Until::SceneChange:
            // Compares load counts, not scene names.
            return world.sceneLoadCount() > startLoads;
        case HeadlessOptions::Until::TimeRunsOut:
            break;
    }
    return false;
}

}  // namespace app
