#include "app/SceneTable.h"

#include "engine/core/World.h"

namespace app {

// The game's scenes join the table here as they are built.
void registerScenes(engine::World& /*world*/) {}

}  // namespace app
