/*
 * Hands the scene name from the message to the world's loadScene().
 */
#include "frontend/GoToScene.h"

#include "engine/core/World.h"

void GoToScene::GotToSceneName(std::string scenename) {
    world().loadScene(scenename);
}
