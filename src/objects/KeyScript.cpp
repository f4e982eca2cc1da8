/*
 * Spins the key's picture in physics steps and handles its single pickup from the trigger's stay
 * event.
 */
#include "objects/KeyScript.h"

#include <cmath>

#include "audio/GameManager.h"
#include "engine/physics/TriggerVolume.h"

void KeyScript::start() {
    mykey = gameObject().findChild("key");
}

void KeyScript::fixedUpdate() {
    if (engine::GameObject* model = mykey.get()) {
        model->transform().rotate({0, kTurnPerStep, 0});
    }
}

void KeyScript::onTriggerStay(engine::TriggerVolume& other) {
    if (isOver || other.gameObject().tag() != "Player") {
        return;
    }
    // Checked during the stay, not just on entry, because the hero may touch the trigger's edge
    // first and come close enough later. Height is not compared.
    const float apart = other.gameObject().transform().position().x - transform().position().x;
    if (std::abs(apart) >= kReach) {
        return;
    }
    GameManager::getInstance().playSfx("getKey");
    isOver = true;
    transform().setPosition(kParkedAt);
}
