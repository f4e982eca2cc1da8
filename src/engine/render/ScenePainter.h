#pragma once
// ScenePainter: draws one frame of a world into a backend: each active camera's picture (its
// background, then its sprites and particles by sorting order), the cameras' onPostRender()
// overlays, then the screen overlays (UI canvases). Everything is drawn into the game view,
// the part of the target of the view aspect; the rest stays black (letterbox bars).

#include "engine/render/ImageCache.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class World;

class ScenePainter {
  public:
    // The game view's width / height (0: the whole target).
    static constexpr float kDefaultAspect = 16.0f / 9.0f;

    enum class Pass {
        Full,   // everything, with the cameras' onPostRender()
        Probe,  // what would be drawn, without onPostRender(): for the frame digest only
    };

    void paint(World& world, RenderBackend& backend, ImageCache& images, float aspect,
               Pass pass = Pass::Full) const;
};

}  // namespace engine
