/*
 * Moves "Player" to this object's x and y on awake, or does nothing without one.
 */
#include "play/PlayerStart.h"

#include "engine/core/World.h"

void PlayerStart::awake() {
    engine::GameObject* hero = world().find("Player");
    if (!hero) {
        return;
    }
    const engine::Vec3 here = transform().position();
    hero->transform().setPosition({here.x, here.y, hero->transform().position().z});
}
