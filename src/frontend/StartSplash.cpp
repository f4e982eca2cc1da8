/*
 * Requests the "mainMenu" scene straight from start, without waiting for input.
 */
#include "frontend/StartSplash.h"

#include "engine/core/World.h"

void StartSplash::start() {
    world().loadScene("mainMenu");
}
