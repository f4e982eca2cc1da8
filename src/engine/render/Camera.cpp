/*
 * Finds the main camera in one pass: a tagged one returns at once, while the first untagged one is
 * only remembered as the fallback.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace engine {

Camera* Camera::main(World& world) {
    Camera* first = nullptr;
    for (Camera* camera : world.findComponents<Camera>()) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        if (camera->gameObject().tag() == "MainCamera") {
            return camera;
        }
        if (!first) {
            first = camera;
        }
    }
    return first;
}

}  // namespace engine
