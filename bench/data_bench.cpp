// Loading a level: the largest test map (40 x 20 tiles, 21 placed objects) read into the play
// prefab and built into a world, from the files on disk to a ready scene. Goal: under 5 ms.
//
// Physics and rendering components are stood in for by components that only hold their
// settings, so the figure is the data layer's own cost.

#include <benchmark/benchmark.h>

#include <optional>

#include "../tests/data/StandIns.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/LevelScenes.h"
#include "engine/data/SceneBuilder.h"

namespace {

const engine::AssetFolder& assets() {
    static const engine::AssetFolder folder = engine::AssetFolder::locate();
    return folder;
}

const engine::ComponentRegistry& registry() {
    static const engine::ComponentRegistry components = [] {
        engine::ComponentRegistry r;
        standin::registerStandIns(r);
        return r;
    }();
    return components;
}

void LevelFromFileToReadyScene(benchmark::State& state) {
    engine::log().setEcho(false);
    const std::filesystem::path map = assets().file("levels/test/office40x20.tmj");
    std::size_t objects = 0;
    for (auto _ : state) {
        std::optional<engine::World> world(std::in_place);
        const engine::ScenePlan plan = engine::readLevelPlan(registry(), assets(), map);
        engine::buildPlan(*world, plan);
        objects = plan.objects.size();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(LevelFromFileToReadyScene)->Unit(benchmark::kMillisecond);

void LevelReadAndCheckedOnly(benchmark::State& state) {
    const std::filesystem::path map = assets().file("levels/test/office40x20.tmj");
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::readLevelPlan(registry(), assets(), map));
    }
}
BENCHMARK(LevelReadAndCheckedOnly)->Unit(benchmark::kMillisecond);

}  // namespace
