/*
 * Copies the hero's position onto the camera in the late update, so the view shows where the hero
 * ended the frame.
 */
#include "play/CameraFix.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

void CameraFix::start() {
    fixCharactor = world().find("Player");
    myCamera = gameObject().getComponent<engine::Camera>();
}

void CameraFix::lateUpdate() {
    if (startFollow && fixCharactor) {
        transform().setPosition(fixCharactor->transform().position());
    }
}

void CameraFix::zoom() {
    if (myCamera) {
        myCamera->orthographicSize = myCamera->orthographicSize == kNearSize ? kFarSize : kNearSize;
    }
}
