// Loading a level: a level map read into the play prefab and built into a world with the game's
// services and components, from the files on disk to a ready scene. Goal: under 5 ms for the
// largest level. Measured for the shipped levels and the 40 x 20 test map (21 placed objects).

#include <benchmark/benchmark.h>

#include <optional>

#include "app/ComponentCatalog.h"
#include "app/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/LevelScenes.h"
#include "engine/data/SceneBuilder.h"

namespace {

const char* const kMaps[] = {"levels/level1.tmj", "levels/level2.tmj", "levels/level3.tmj",
                             "levels/test/office40x20.tmj"};

void LevelFromFileToReadyScene(benchmark::State& state) {
    engine::log().setEcho(false);
    const engine::AssetFolder& assets = engine::AssetFolder::current();
    const std::filesystem::path map = assets.file(kMaps[state.range(0)]);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::World> world(std::in_place);
        app::installGameServices(*world, {});
        state.ResumeTiming();
        const engine::ScenePlan plan = engine::readLevelPlan(app::componentCatalog(), assets, map);
        engine::buildPlan(*world, plan);
        objects = plan.objects.size();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetLabel(kMaps[state.range(0)]);
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(LevelFromFileToReadyScene)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void LevelReadAndCheckedOnly(benchmark::State& state) {
    const engine::AssetFolder& assets = engine::AssetFolder::current();
    const std::filesystem::path map = assets.file(kMaps[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::readLevelPlan(app::componentCatalog(), assets, map));
    }
    state.SetLabel(kMaps[state.range(0)]);
}
BENCHMARK(LevelReadAndCheckedOnly)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
