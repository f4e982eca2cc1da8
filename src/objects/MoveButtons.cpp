/*
 * Turns pointer presses into two shared held flags and writes them out as the hero's direction.
 * Since the flags are static, each button's update computes the same value, and the order in which
 * they run does not matter.
 */
#include "objects/MoveButtons.h"

#include "engine/core/World.h"
#include "play/HeroPlayer.h"

void MoveButtons::start() {
    player = world().find("Player");
    // Static flags outlive a scene, so a direction held during a scene change would otherwise
    // carry over.
    isMoveL = false;
    isMoveR = false;
}

void MoveButtons::update() {
    if (isMoveL) {
        HeroPlayer::tx = -1;
    }
    // Written after the left test, so right replaces -1 with 1 when both are held.
    if (isMoveR) {
        HeroPlayer::tx = 1;
    }
    if (!isMoveL && !isMoveR) {
        HeroPlayer::tx = 0;
    }
}

void MoveButtons::onPointerDown(const engine::PointerEvent&) {
    const std::string& name = gameObject().name();
    if (name == "btnLeft") {
        isMoveL = true;
    } else if (name == "btnRight") {
        isMoveR = true;
    } else if (name == "btnJump" && player) {
        player->sendMessage("jump");
    }
}

void MoveButtons::onPointerUp(const engine::PointerEvent&) {
    const std::string& name = gameObject().name();
    if (name == "btnLeft") {
        isMoveL = false;
    } else if (name == "btnRight") {
        isMoveR = false;
    } else if (name == "btnOpen") {
        if (engine::GameObject* doors = world().find("_other")) {
            doors->broadcastMessage("openDoor");
        }
    }
}
