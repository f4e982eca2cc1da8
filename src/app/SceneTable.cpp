#include "app/SceneTable.h"

#include "app/ComponentCatalog.h"
#include "app/GamePlayState.h"
#include "devtools/ShowcaseScene.h"
#include "engine/core/World.h"
#include "engine/data/LevelScenes.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/AssetFolder.h"

namespace app {

void registerScenes(engine::World& world) {
    const engine::ComponentRegistry& components = componentCatalog();
    const engine::AssetFolder& assets = engine::AssetFolder::current();
    engine::SceneRegistry& scenes = world.scenes();
    engine::registerSceneFolder(scenes, components, assets);
    engine::registerLevelScenes(scenes, components, assets);
    // One main menu under two names. It reports "MainMenu": the back key answers that name
    // (it asks the fade panel to confirm leaving), while "mainMenu" only ever names it in a load.
    if (scenes.contains("MainMenu")) {
        scenes.alias("mainMenu", "MainMenu");
    }
    devtools::registerShowcaseScene(scenes);
    world.provide<PlayStateProbe>(std::make_unique<GamePlayState>());
}

}  // namespace app
