/*
 * Turns the hero's touch into a pickup: a sound, the key's removal and one more carried item.
 */
#include "objects/officeDoorKey.h"

#include "audio/GameManager.h"
#include "engine/physics/Collider2D.h"
#include "state/GameData.h"

void officeDoorKey::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != "Player") {
        return;
    }
    GameManager::getInstance().playSfx("getKey");
    gameObject().destroy();
    GameData::getInstance().itemCarry += 1;
}
