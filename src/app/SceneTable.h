#pragma once
// The game's scene table: the one place where the game's scenes are registered by name, used by
// the headless runner and the window loop alike.

namespace engine {
class World;
}

namespace app {

// Registers every scene of the game on `world`, and installs the game's PlayStateProbe.
void registerScenes(engine::World& world);

}  // namespace app
