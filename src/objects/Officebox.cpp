/*
 * Watches continuing contacts for a body standing on the crate, then starts a timed routine that
 * ends in debris. The first contact that passes the position test sets the Animator and starts
 * crack(), which waits and calls destroyMe. beWalked latches at that moment, because the contact
 * is reported again on later physics steps and would otherwise start further routines.
 */
#include "objects/Officebox.h"

#include <cmath>
#include <string>

#include "audio/GameManager.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "objects/Chips.h"

void Officebox::start() {
    animator = gameObject().getComponent<engine::Animator>();
}

void Officebox::onCollisionStay2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject;
    if (!other || beWalked) {
        return;
    }
    const std::string& tag = other->tag();
    if ((tag != "Player" && tag != "enemy") || !standsOnTop(*other)) {
        return;
    }
    if (engine::Animator* anim = animator.get()) {
        anim->setInteger("State", 1);
    }
    startRoutine(crack());
    beWalked = true;
}

bool Officebox::standsOnTop(const engine::GameObject& other) const {
    const engine::Vec3 them = other.transform().position();
    const engine::Vec3 crate = transform().position();
    // With the crate's centre at (2, 0), a body at (2.3, 0.9) passes, one at (2.6, 0.9) is too far
    // aside, and one level with the crate is too low.
    return them.y - crate.y > kAboveToCrack && std::abs(them.x - crate.x) < kBesideToCrack;
}

engine::Routine Officebox::crack() {
    co_await engine::waitSeconds(kCrackSeconds);
    destroyMe();
}

void Officebox::destroyMe() {
    leavePiece("chip00");
    leavePiece("chip01");
    GameManager::getInstance().playSfx("kata");
    gameObject().destroy();
}

void Officebox::leavePiece(const char* templateName) {
    engine::World& scene = world();
    const engine::GameObject* piece = scene.find(templateName);
    if (!piece) {
        return;
    }
    engine::GameObject& copy =
        scene.instantiate(*piece, transform().position(), glm::identity<engine::Quat>());
    copy.setName(Chips::kLaunchedName);
}
