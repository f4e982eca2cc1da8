#pragma once
// CameraFix: keeps the play camera (on "gameCamera") centred on the hero "Player", after every
// other component's per-frame work, with no smoothing, offset or bounds; the hero's z is taken
// too, so the camera's clip planes must reach the level from the hero's depth. The zoom button
// switches the view between the near size 5 and the far size 10.
//
// Messages: zoom.

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

class CameraFix : public engine::Behaviour<CameraFix> {
  public:
    static constexpr const char* kClassName = "CameraFix";

    static constexpr float kNearSize = 5;
    static constexpr float kFarSize = 10;

    engine::ObjectRef fixCharactor;        // the followed object, "Player"
    engine::Ref<engine::Camera> myCamera;  // the camera on this object
    bool startFollow = true;               // following is on

    void start() override;
    void lateUpdate() override;

    // From the near view (exactly 5) to the far one; from any other size back to the near one.
    void zoom();

    static void describe(engine::ClassTable<CameraFix>& t) { t.message("zoom", &CameraFix::zoom); }
};
