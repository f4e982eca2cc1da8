#pragma once
// Scene files as scenes of the SceneRegistry: reading and checking happen in the scene's
// preparation (a broken file leaves the current scene as it is), building in the returned step.

#include <string>

#include "engine/core/SceneRegistry.h"
#include "engine/platform/AssetFolder.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ScenePlan.h"

namespace engine {

// Reads and checks a scene file (an asset path) into a plan. Throws DataError.
ScenePlan readScenePlan(const ComponentRegistry& registry, const AssetFolder& assets,
                        const std::string& assetPath);
// Registers `name` as the scene of the file at `assetPath`. `registry` must outlive `scenes`.
void registerSceneFile(SceneRegistry& scenes, const std::string& name,
                       const ComponentRegistry& registry, const AssetFolder& assets,
                       const std::string& assetPath);
// Registers every scenes/NAME.json of the asset folder as the scene NAME.
void registerSceneFolder(SceneRegistry& scenes, const ComponentRegistry& registry,
                         const AssetFolder& assets);

}  // namespace engine
