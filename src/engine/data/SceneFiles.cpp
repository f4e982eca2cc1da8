/*
 * Turns JSON scene files into entries of a SceneRegistry. Registering a file does not read it:
 * that happens when the stored preparation runs, which yields a plan and a second step that builds
 * it into a World.
 */
#include "engine/data/SceneFiles.h"

#include <filesystem>

#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFileReader.h"

namespace engine {

ScenePlan readScenePlan(const ComponentRegistry& registry, const AssetFolder& assets,
                        const std::string& assetPath) {
    SceneFileReader reader(registry, assets);
    return reader.read(assetPath).plan;
}

void registerSceneFile(SceneRegistry& scenes, const std::string& name,
                       const ComponentRegistry& registry, const AssetFolder& assets,
                       const std::string& assetPath) {
    // The lambda runs after this function has returned, so it copies `assets` and `assetPath`;
    // `registry` is held by reference.
    scenes.addPrepared(name, [&registry, assets, assetPath]() -> SceneBuild {
        auto plan = std::make_shared<ScenePlan>(readScenePlan(registry, assets, assetPath));
        return [plan](World& world) { buildPlan(world, *plan); };
    });
}

void registerSceneFolder(SceneRegistry& scenes, const ComponentRegistry& registry,
                         const AssetFolder& assets) {
    std::error_code error;
    // With `error` passed in, a folder that cannot be opened gives an empty range instead of an
    // exception, so no scenes are registered.
    for (const auto& entry : std::filesystem::directory_iterator(assets.file("scenes"), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            const std::string name = entry.path().stem().string();
            registerSceneFile(scenes, name, registry, assets, "scenes/" + name + ".json");
        }
    }
}

}  // namespace engine
