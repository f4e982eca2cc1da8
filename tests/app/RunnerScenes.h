#pragma once
// Two tiny scenes for headless runs, and a play-state probe the tests can switch on.
//
//   "Walk": "Walker" walks right one unit a second while D is held; Space counts a jump in the
//           preferences ("jumps", and "jumpTime" the game time of the last one); J loads "Next",
//           Enter loads "Walk" again, Escape quits. It has an inactive child "Shadow", and beside
//           it stands "Tilted" at (2, 3, 0) turned 30 degrees.
//   "Next": one object, "Arrival".
// With the probe installed, the walker's steps are the game record and the level is won after
// `winAfterSteps` steps.

#include <string>

#include "app/HeadlessRunner.h"
#include "app/PlayStateProbe.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"

namespace test {

class StepProbe : public app::PlayStateProbe {
  public:
    int steps = 0;
    int winAfterSteps = 10;

    nlohmann::json gameRecord() const override { return {{"steps", steps}}; }
    app::PlayFlags playFlags() const override {
        return {.isPaused = false, .isWin = steps >= winAfterSteps, .isFail = false};
    }
};

class Walker : public engine::Behaviour<Walker> {
  public:
    static constexpr const char* kClassName = "Walker";

    void start() override { engine::log().line("walker started"); }

    void update() override {
        const engine::Input& input = *world().service<engine::Input>();
        if (input.held(engine::Key::D)) {
            transform().translate(engine::Vec3(world().time().deltaTime(), 0, 0));
            if (auto* probe = dynamic_cast<StepProbe*>(world().service<app::PlayStateProbe>())) {
                ++probe->steps;
            }
        }
        if (input.pressed(engine::Key::Space)) {
            auto& prefs = *world().service<engine::Preferences>();
            prefs.setInt("jumps", prefs.getInt("jumps") + 1);
            prefs.setFloat("jumpTime", static_cast<float>(world().time().time()));
        }
        if (input.pressed(engine::Key::J)) {
            world().loadScene("Next");
        }
        if (input.pressed(engine::Key::Enter)) {
            world().loadScene("Walk");
        }
        if (input.pressed(engine::Key::Escape)) {
            world().service<engine::Application>()->quit();
        }
    }
};

inline void buildWalk(engine::World& world) {
    engine::GameObject& walker = world.create("Walker");
    walker.addComponent<Walker>();
    world.create("Shadow", &walker).setActive(false);
    engine::GameObject& tilted = world.create("Tilted");
    tilted.transform().setPosition(engine::Vec3(2, 3, 0));
    tilted.transform().setEulerAngles(engine::Vec3(0, 0, 30));
}

inline void registerRunnerScenes(engine::World& world) {
    world.scenes().add("Walk", buildWalk);
    world.scenes().add("Next", [](engine::World& w) { w.create("Arrival"); });
}

// The same scenes, with the probe installed.
inline void registerRunnerScenesWithProbe(engine::World& world) {
    registerRunnerScenes(world);
    world.provide<app::PlayStateProbe>(std::make_unique<StepProbe>());
}

}  // namespace test
