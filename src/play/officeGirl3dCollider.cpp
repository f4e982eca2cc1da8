/*
 * Turns the sensor's trigger contacts into a death message and a shared door-opening flag. The
 * stay and exit callbacks write the static canOpen, and update copies it to the button.
 * OfficeLinkDoor reads the same flag in openDoor.
 */
#include "play/officeGirl3dCollider.h"

#include "engine/core/World.h"
#include "engine/physics/TriggerVolume.h"
#include "play/HeroPlayer.h"
#include "play/MainScript.h"

void officeGirl3dCollider::awake() {
    canOpen = false;
}

void officeGirl3dCollider::start() {
    btnOpen = world().find("btnOpen");
}

void officeGirl3dCollider::update() {
    if (btnOpen && btnOpen->activeSelf() != canOpen) {
        btnOpen->setActive(canOpen);
    }
}

void officeGirl3dCollider::onTriggerEnter(engine::TriggerVolume& other) {
    if (other.gameObject().tag() != "enemy" || MainScript::isWin) {
        return;
    }
    if (engine::GameObject* hero = gameObject().parent()) {
        hero->broadcastMessage("die", transform().position());
    }
}

void officeGirl3dCollider::onTriggerStay(engine::TriggerVolume& other) {
    if (MainScript::isWin || MainScript::isFail) {
        canOpen = false;
        return;
    }
    // Contacts with other tags leave the flag as it is, so overlapping an enemy does not cancel a
    // door's permission.
    if (other.gameObject().tag() != "door" || !upright()) {
        return;
    }
    canOpen = HeroPlayer::canmjump;
}

void officeGirl3dCollider::onTriggerExit(engine::TriggerVolume& other) {
    if (other.gameObject().tag() == "door") {
        canOpen = false;
    }
}

bool officeGirl3dCollider::upright() const {
    return static_cast<int>(transform().eulerAngles().z) == 0;
}
