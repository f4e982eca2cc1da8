#pragma once
// The "showcase" scene: a small office corner that shows what the render and UI layers do —
// sprites from SVG art, a turning desk fan, an animated monitor, lines drawn after the camera,
// a title, a button that throws a burst of particles and a toggle that stops the fan. It needs
// the Input, UISystem and Renderer services.

namespace engine {
class SceneRegistry;
}

namespace devtools {

void registerShowcaseScene(engine::SceneRegistry& scenes);

}  // namespace devtools
