/*
 * Throws a debris piece once in start and leaves its flight to physics, while update watches its
 * height. The push and turn come from a generator shared by the whole world, so the order of draws
 * matters.
 */
#include "objects/Chips.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/GameRandom.h"

void Chips::start() {
    if (gameObject().name() != kLaunchedName) {
        return;
    }
    GameRandom& random = GameRandom::of(world());
    // All three draws happen before the component checks, so a piece lacking a body still uses its
    // share and later throws do not shift.
    const int forceX = random.range(kForceXLow, kForceXHigh);
    const int forceY = random.range(kForceYLow, kForceYHigh);
    const int turn = random.range(kTurnLow, kTurnHigh);
    if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
        // The type changes before the push, because a kinematic body does not respond to forces.
        body->setBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        body->addForce({static_cast<float>(forceX), static_cast<float>(forceY)});
    }
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
        sprite->setEnabled(true);
    }
    transform().rotate({0, 0, static_cast<float>(turn)});
}

void Chips::update() {
    if (transform().position().y < kFallOutY) {
        gameObject().destroy();
    }
}
