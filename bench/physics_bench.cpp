// One fixed step of a level-sized scene: 200 static tiles (merged into a few boxes, or as 200
// boxes), 20 walking bodies moved by code as enemies are, 40 ray probes and 20 trigger volumes.
// Goal: under 0.1 ms per step.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/TriggerVolumes.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// 100 floor tiles plus 4 platforms of 25. The merged layout writes these sizes out by hand, so a
// change here must be repeated there.
constexpr int kTiles = 200;
constexpr int kWalkers = 20;
constexpr int kDoors = 10;
constexpr std::uint32_t kProbeLayers = 11;  // layers 0, 1 and 3
// Bit 5 (32) is not in the probe mask 11, so a ray that starts inside a walker does not report the
// walkers themselves.
constexpr int kWalkerLayer = 5;

// Builds the level once and offers each part of a step as its own method, so that the benchmarks
// can time them together or alone. The world is declared first because the two service references
// below are initialised from it.
struct LevelScene {
    engine::World world;
    engine::Physics2D& physics = world.emplace<engine::Physics2D>(world);
    engine::TriggerVolumes& volumes = world.emplace<engine::TriggerVolumes>(world);
    std::vector<GameObject*> walkers;
    int stepCount = 0;

    explicit LevelScene(bool merged) {
        GameObject& root = world.create("world");
        GameObject& level = world.create("_LevelParent", &root);
        // The floor: a row of 100 tiles; above it four platforms of 25 tiles each.
        if (merged) {
            // Single tiles have their centres at x = 0 to 99 and are 1 wide, so the row spans -0.5
            // to 99.5: centre 49.5, width 100.
            addSolid(level, {49.5f, 0}, {100, 1});
            for (int p = 0; p < 4; ++p) {
                // Platform p replaces the tiles at 25p to 25p + 24. For p = 1 these are 25 to 49,
                // centre 37, at height 7; heights alternate between 4 and 7.
                addSolid(level, {12 + p * 25.0f, 4.0f + 3 * (p % 2)}, {25, 1});
            }
        } else {
            for (int i = 0; i < kTiles; ++i) {
                const bool floor = i < 100;
                const int p = (i - 100) / 25;
                // Tile 130, for example, has p = 1 and lands at x = 25 + 5 = 30, y = 7. For floor
                // tiles p has no meaning and is not used.
                const Vec2 at = floor ? Vec2(i, 0) : Vec2(p * 25 + (i - 100) % 25, 4 + 3 * (p % 2));
                addSolid(level, at, {1, 1});
            }
        }
        for (int d = 0; d < kDoors; ++d) {
            GameObject& door = world.create("door", &level);
            door.transform().setPosition({5 + d * 10.0f, 1.5f, 0});
            door.addComponent<engine::TriggerVolume>().isTrigger = true;
        }
        for (int w = 0; w < kWalkers; ++w) {
            GameObject& walker = world.create("enemy");
            walker.setLayer(kWalkerLayer);
            // The box is 0.8 high and the floor's top is at 0.5, so a walker starts 0.2 above the
            // floor and needs the settling steps below.
            walker.transform().setPosition({2 + w * 4.8f, 1.1f, 0});
            walker.addComponent<engine::Rigidbody2D>().setFixedRotation(true);
            walker.addComponent<engine::BoxCollider2D>().setSize({0.8f, 0.8f});
            walker.addComponent<engine::TriggerVolume>();
            walkers.push_back(&walker);
        }
        // These 100 steps are also the first walk to the right, so the measured steps begin with
        // the way back.
        for (int i = 0; i < 100; ++i) {
            step();  // let everything settle
        }
    }

    void addSolid(GameObject& level, Vec2 at, Vec2 size) {
        GameObject& tile = world.create("tile", &level);
        tile.transform().setPosition(Vec3(at, 0));
        tile.addComponent<engine::BoxCollider2D>().setSize(size);
    }

    // What one fixed step costs the game: the walkers moved by code, the physics step with its
    // contact calls, the volume check, and two probes per walker.
    void step() {
        // The walkers move first, so that the physics step, the volume check and the probes all
        // work on this step's positions.
        walk();
        physics.fixedStep(0.02f);
        volumes.fixedStep(0.02f);
        probe();
    }

    void walk() {
        // Steps 0 to 99 go right, 100 to 199 left, and so on: 100 strides of 0.06 make 6 units
        // each way. The last walker starts at 93.2 and turns near 99.2, still above the floor,
        // which ends at 99.5.
        const float stride = (stepCount++ / 100) % 2 == 0 ? 0.06f : -0.06f;
        for (GameObject* walker : walkers) {
            walker->transform().translate({stride, 0, 0});
        }
    }

    void probe() {
        for (GameObject* walker : walkers) {
            const Vec2 at(walker->transform().position());
            benchmark::DoNotOptimize(physics.raycast(at, {0, -1}, 1, kProbeLayers));
            benchmark::DoNotOptimize(physics.raycastAll(at, {1.3f, -1}, 1, kProbeLayers));
        }
    }
};

// Argument 1 selects the merged layout, whose 5 boxes are the floor and four platforms.
const char* layout(const benchmark::State& state) {
    return state.range(0) ? "tiles merged into 5 boxes" : "200 tile boxes";
}

void wholeStep(benchmark::State& state) {
    engine::log().setEcho(false);
    LevelScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.step();
    }
    state.SetLabel(layout(state));
}

// The parts of a step, each alone.
void physicsStep(benchmark::State& state) {
    LevelScene scene(state.range(0) != 0);
    for (auto _ : state) {
        // Timed with the physics step on purpose: without it the bodies would stay at rest and the
        // step would have less to do.
        scene.walk();
        scene.physics.fixedStep(0.02f);
    }
    state.SetLabel(std::string(layout(state)) + ", walkers moved and Physics2D stepped");
}

void volumeCheck(benchmark::State& state) {
    LevelScene scene(state.range(0) != 0);
    for (auto _ : state) {
        // Nothing walks here, so each check sees the positions that the settling steps left
        // behind.
        scene.volumes.fixedStep(0.02f);
    }
    state.SetLabel("20 trigger volumes");
}

void rayProbes(benchmark::State& state) {
    LevelScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.probe();
    }
    state.SetLabel(std::string(layout(state)) + ", 40 probes");
}

}  // namespace

BENCHMARK(wholeStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(physicsStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
// Tiles carry no trigger volume, so one layout is enough.
BENCHMARK(volumeCheck)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(rayProbes)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
