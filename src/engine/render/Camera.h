#pragma once
// Camera: an orthographic view of the scene from its object's position, looking along +z.
// Each frame every active camera fills the game view with its background and draws the sprites
// and particles whose depth (their z minus the camera's z) lies within [nearClip, farClip];
// cameras draw in order of `depth`, then hierarchy order. After a camera has drawn, the
// components on its object get onPostRender() and may draw lines (LineDrawing.h).
//
// Settings (scene data):
//   orthographicSize  float, 5       half the view height in world units
//   nearClip          float, -100    nearest depth drawn
//   farClip           float, 100     farthest depth drawn
//   background        colour, black  fills the view before drawing
//   depth             int, 0         cameras with a lower depth draw first (underneath)

#include "engine/core/Behaviour.h"

namespace engine {

class World;

class Camera : public Behaviour<Camera> {
  public:
    static constexpr const char* kClassName = "Camera";

    float orthographicSize = 5;
    float nearClip = -100;
    float farClip = 100;
    Color background = kBlack;
    int depth = 0;

    // The camera the game treats as its main one: the first active camera on an object tagged
    // "MainCamera", else the first active camera; nullptr when there is none.
    static Camera* main(World& world);

    static void describe(ClassTable<Camera>& t) {
        t.setting("orthographicSize", &Camera::orthographicSize);
        t.setting("nearClip", &Camera::nearClip);
        t.setting("farClip", &Camera::farClip);
        t.setting("background", &Camera::background);
        t.setting("depth", &Camera::depth);
    }
};

}  // namespace engine
