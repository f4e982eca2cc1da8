#pragma once
// Immediate-mode line drawing over a camera's picture, for overlays such as editor grids.
// A component on a camera's object calls these from its onPostRender():
//
//     void GridOverlay::onPostRender() {
//         LineDrawing::begin();
//         LineDrawing::color({0, 1, 0, 1});
//         LineDrawing::vertex({0, 0, 0});
//         LineDrawing::vertex({2, 0, 0});   // each pair of vertices is one segment
//         LineDrawing::end();
//     }
//
// Vertices are world positions, projected by the camera that has just drawn (z is ignored);
// colours blend with the picture by their alpha. Calls made anywhere but inside
// onPostRender() (or before begin()) draw nothing.

#include "engine/core/Types.h"

namespace engine {

class CameraView;
class DrawContext;

class LineDrawing {
  public:
    static void begin();
    static void color(Color color);
    static void vertex(Vec3 position);
    static void end();

    // Whether a camera is open for drawing now (inside onPostRender).
    static bool available();

    // Opens a camera's picture for drawing while it lives; used by the painter.
    class Target {
      public:
        Target(const DrawContext& context, const CameraView& view);
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        ~Target();
    };
};

}  // namespace engine
