#pragma once
// HeadlessRunner: runs the game without a window. It builds a World with in-memory backends,
// lets the game register its scenes, loads the asked-for scene and runs frames of exactly 1/60 s,
// feeding the input script before each frame, until the time is up, the --until condition is
// met, or the game quits. The outcome is the end state (EndState.h) and an exit status:
// 0 when the run ended as asked (the time ran out without --until, or the condition was met),
// 1 when an --until condition was not met before the time ran out.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/HeadlessOptions.h"

namespace engine {
class World;
}

namespace app {

// Registers the scenes a run may load (the game's: registerScenes in SceneTable.h).
using SceneSetup = std::function<void(engine::World&)>;

struct RunOutcome {
    int exitStatus = 0;
    nlohmann::json state;
};

class HeadlessRunner {
  public:
    HeadlessRunner(HeadlessOptions options, SceneSetup setup)
        : options_(std::move(options)), setup_(std::move(setup)) {}

    // Throws std::runtime_error with a message for the player when the run cannot start (an
    // input script that cannot be read or is malformed, a scene that does not exist or fails to
    // load) or its screenshot cannot be written.
    RunOutcome run() const;

    // The number of frames a run of `seconds` lasts: the last frame is the one whose clock
    // reaches the time (InputScript::frameAt), none for 0 seconds.
    static std::uint64_t framesFor(double seconds);

  private:
    void installServices(engine::World& world) const;
    void loadStartScene(engine::World& world) const;
    bool untilReached(const engine::World& world, std::uint64_t startLoads) const;

    HeadlessOptions options_;
    SceneSetup setup_;
};

}  // namespace app
