#pragma once
// The play scenes: the scene "level" + N is the shared play prefab (prefabs/play.json: camera,
// hero, panels, the level's parent objects) with the map levels/levelN.tmj placed in it.

#include <filesystem>
#include <string>

#include "engine/core/SceneRegistry.h"
#include "engine/platform/AssetFolder.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ScenePlan.h"

namespace engine {

inline constexpr const char* kPlayPrefab = "prefabs/play.json";

// The play prefab with the map in it, checked. Throws DataError.
ScenePlan readLevelPlan(const ComponentRegistry& registry, const AssetFolder& assets,
                        const std::filesystem::path& mapFile);
// Registers the scene "level" + N for every levels/levelN.tmj of the asset folder and returns
// how many there are. The files are read when a scene loads: a level file that has gone or is
// broken by then fails that load with the registry's error, and the current scene stays.
// `registry` must outlive `scenes`.
int registerLevelScenes(SceneRegistry& scenes, const ComponentRegistry& registry,
                        const AssetFolder& assets);

}  // namespace engine
