/*
 * Scans the levels folder and registers a loader for each matching map without opening it. A
 * loader works in two stages: it first reads prefab and map into a plan, then returns a function
 * that builds the plan into a World.
 */
#include "engine/data/LevelScenes.h"

#include <memory>
#include <regex>

#include "engine/data/DataError.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFileReader.h"
#include "engine/data/TiledMapReader.h"

namespace engine {

ScenePlan readLevelPlan(const ComponentRegistry& registry, const AssetFolder& assets,
                        const std::filesystem::path& mapFile) {
    SceneFileReader files(registry, assets);
    const SceneFile& play = files.read(kPlayPrefab);
    TiledMapReader map(files);
    return map.read(mapFile, play.plan);
}

int registerLevelScenes(SceneRegistry& scenes, const ComponentRegistry& registry,
                        const AssetFolder& assets) {
    // The whole name must match, without leading zeros: level10.tmj is taken, level0.tmj and
    // level01.tmj are not.
    static const std::regex levelFile("level([1-9][0-9]*)\\.tmj");
    std::error_code error;
    int count = 0;
    // With the error code passed, a missing folder gives an empty range and the count stays 0.
    for (const auto& entry : std::filesystem::directory_iterator(assets.file("levels"), error)) {
        std::smatch number;
        const std::string fileName = entry.path().filename().string();
        if (!entry.is_regular_file() || !std::regex_match(fileName, number, levelFile)) {
            continue;
        }
        const std::filesystem::path mapFile = entry.path();
        scenes.addPrepared("level" + number[1].str(), [&registry, assets, mapFile]() -> SceneBuild {
            // Shared ownership keeps the plan alive for the returned function.
            auto plan = std::make_shared<ScenePlan>(readLevelPlan(registry, assets, mapFile));
            return [plan](World& world) { buildPlan(world, *plan); };
        });
        ++count;
    }
    return count;
}

}  // namespace engine
