/*
 * Turns the level between two linked doors, or asks the play controller for the win at an unpaired
 * one. Trigger callbacks keep this door's half of the opening condition, and openDoor needs the
 * sensor's half too. For a pair, startFlip fixes pivot, angle and landing point in that order,
 * then doorOpened waits and starts the tweens; the turn's completion message leads to
 * isDoorDirRight. The static isopenadoor is shared by the doors and tells controllEnemy whether to
 * hold or release, so it must change before that call.
 */
#include "play/OfficeLinkDoor.h"

#include <algorithm>

#include "audio/GameManager.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "objects/OfficeEnemy.h"
#include "play/HeroPlayer.h"
#include "play/MainScript.h"
#include "play/officeGirl3dCollider.h"
#include "state/GameData.h"

namespace {

constexpr double kOpenDelay = 0.2;    // the door opens before the level starts turning
constexpr float kTurnSeconds = 0.4f;  // the world's turn and the hero's slide
constexpr float kHeroBelowDoor = 0.4f;
const engine::Vec2 kReleasePush{0, -1};  // settles a released enemy back onto its ground
const engine::Quat kUpright = glm::identity<engine::Quat>();

// The z angle of an object's world rotation in whole degrees, truncated: 0 for upright within
// one degree.
int wholeDegreesZ(const engine::GameObject& object) {
    return static_cast<int>(object.transform().eulerAngles().z);
}

}  // namespace

void OfficeLinkDoor::awake() {
    engine::World& scene = gameObject().world();
    animator = gameObject().getComponentInChildren<engine::Animator>(true);
    world = &gameObject().root();
    inWorld = scene.find("_LevelParent");
    Charactor = scene.find("_Charactor");
    player = scene.find("Player");
    playerMesh = player ? player->findChild("player") : nullptr;
    enemys.clear();
    for (engine::GameObject* enemy : scene.findAllWithTag("enemy")) {
        enemys.emplace_back(enemy);
    }
    findLinkedDoor();
}

// Takes the first other door of the same type, so with more than two of a type the search order
// decides the link.
void OfficeLinkDoor::findLinkedDoor() {
    for (engine::GameObject* door : gameObject().world().findAllWithTag("door")) {
        OfficeLinkDoor* other = door->getComponent<OfficeLinkDoor>();
        if (other && other != this && other->DoorType == DoorType) {
            linkedDoor = door;
            // Stays true if the partner is destroyed later: openDoor then does nothing instead of
            // treating this door as an exit.
            paired_ = true;
            return;
        }
    }
}

void OfficeLinkDoor::onDestroy() {
    // Only the door that set the shared guard clears it; destroying another door must leave a
    // running flip guarded.
    if (flipping_) {
        isopenadoor = false;
    }
}

void OfficeLinkDoor::onTriggerStay(engine::TriggerVolume& other) {
    if (MainScript::isWin || MainScript::isFail) {
        canOpen = false;
        return;
    }
    if (other.gameObject().tag() != "Player" || wholeDegreesZ(gameObject()) != 0) {
        return;
    }
    // Refreshed while the hero stays inside, so losing canmjump in the doorway withdraws
    // permission without an exit event.
    canOpen = HeroPlayer::canmjump;
}

void OfficeLinkDoor::onTriggerExit(engine::TriggerVolume& other) {
    if (other.gameObject().tag() == "Player") {
        canOpen = false;
    }
}

void OfficeLinkDoor::openDoor() {
    if (!officeGirl3dCollider::canOpen || !canOpen) {
        return;
    }
    // Exits branch off before the isopenadoor test, so that guard holds back linked doors only.
    if (!paired_) {
        openExit();
        return;
    }
    engine::GameObject* partner = linkedDoor.get();
    engine::GameObject* turning = world.get();
    if (isopenadoor || !partner || !turning || (DoorType == kLockedType && !hasKey())) {
        return;
    }
    startFlip(*partner, *turning);
}

void OfficeLinkDoor::openExit() {
    if (DoorType == kLockedType && !hasKey()) {
        playSound("doorshut");
        return;
    }
    if (DoorType != kExitType && DoorType != kLockedType) {
        return;
    }
    setType(DoorType);
    gameWin();
    playSound("open");
}

void OfficeLinkDoor::startFlip(engine::GameObject& partner, engine::GameObject& turning) {
    isopenadoor = true;
    flipping_ = true;
    playSound("open");
    const engine::Vec3 here = transform().position();
    const engine::Vec3 there = partner.transform().position();
    // Doors at (2, 0) and (2, 4) give the pivot (2, 2, 0). A half turn about it brings the partner
    // to (2, 0), and the hero ends at (2, -0.4, 0).
    moveWorldOrigin(turning, {std::min(here.x, there.x), (here.y + there.y) / 2, 0});
    // The partner's world angle includes the turning root's, so the difference is the root angle
    // that leaves the partner at 0. With the root at 90 and the partner at 270, flipdeg is -180,
    // which cancels the partner's own 180.
    flipdeg = turning.transform().eulerAngles().z - partner.transform().eulerAngles().z;
    rightDoorPos = getDoorTransPosition();
    setType(DoorType);
    startRoutine(doorOpened());
}

void OfficeLinkDoor::moveWorldOrigin(engine::GameObject& turning, engine::Vec3 pivot) {
    engine::GameObject* level = inWorld.get();
    if (!level) {
        return;  // nothing hangs under the world to hold in place
    }
    // Detached first because a child would move along with its parent; it is hung back once the
    // pivot is set.
    level->setParent(nullptr);
    turning.transform().setPosition(pivot);
    level->setParent(&turning);
}

engine::Vec3 OfficeLinkDoor::getDoorTransPosition() {
    engine::GameObject* turning = world.get();
    engine::GameObject* partner = linkedDoor.get();
    if (!turning || !partner) {
        return transform().position();
    }
    engine::Transform& turn = turning->transform();
    const engine::Quat before = turn.rotation();
    // Applies the final angle just long enough to read where the partner lands, then restores the
    // old one so the tween starts from there.
    turn.setEulerAngles({0, 0, flipdeg});
    const engine::Vec3 landing = partner->transform().position();
    turn.setRotation(before);
    return {landing.x, landing.y - kHeroBelowDoor, 0};
}

engine::Routine OfficeLinkDoor::doorOpened() {
    co_await engine::waitSeconds(kOpenDelay);
    setType(-1);
    hidePlayer(true);
    if (engine::GameObject* turning = world.get()) {
        // Completion reaches this door by message name, which must match the one registered in
        // describe; otherwise isopenadoor would stay set.
        engine::tween::rotateZTo(*turning, flipdeg,
                                 {.duration = kTurnSeconds,
                                  .space = engine::Space::World,
                                  .callbackTarget = &gameObject(),
                                  .onComplete = "isDoorDirRight"});
    }
    if (engine::GameObject* hero = player.get()) {
        hero->transform().setPosition(transform().position());
        engine::tween::moveTo(*hero, rightDoorPos,
                              {.duration = kTurnSeconds,
                               .ease = engine::Ease::Linear,
                               .space = engine::Space::World});
    }
}

void OfficeLinkDoor::isDoorDirRight() {
    officeGirl3dCollider::canOpen = false;
    canOpen = false;
    // The guard is still set here, so the controllEnemy call inside hidePlayer keeps the enemies
    // held. They are released by the last call below, after the guard is cleared.
    hidePlayer(false);
    isopenadoor = false;
    flipping_ = false;
    controllEnemy();
}

void OfficeLinkDoor::hidePlayer(bool hide) {
    if (engine::GameObject* mesh = playerMesh.get()) {
        mesh->setActive(!hide);
    }
    controllEnemy();
}

void OfficeLinkDoor::controllEnemy() {
    engine::GameObject* turning = world.get();
    for (const engine::ObjectRef& entry : enemys) {
        engine::GameObject* enemy = entry.get();
        if (!enemy || enemy->destroyPending()) {
            continue;
        }
        if (isopenadoor && turning) {
            holdEnemy(*enemy, *turning);
        } else {
            releaseEnemy(*enemy);
        }
        if (OfficeEnemy* walker = enemy->getComponent<OfficeEnemy>()) {
            walker->setEnabled(!isopenadoor);
        }
    }
}

void OfficeLinkDoor::holdEnemy(engine::GameObject& enemy, engine::GameObject& turning) {
    // Hanging on the turning root is what carries the enemy round. An object tagged "enemy"
    // without an OfficeEnemy is only reparented and keeps its rotation and body.
    enemy.setParent(&turning);
    if (!enemy.getComponent<OfficeEnemy>()) {
        return;
    }
    enemy.transform().setLocalRotation(kUpright);
    if (engine::Rigidbody2D* body = enemy.getComponent<engine::Rigidbody2D>()) {
        // A kinematic body still moves by its own velocity: a frozen enemy must not drift
        // through the turning level.
        body->setBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        body->setVelocity({0, 0});
    }
}

void OfficeLinkDoor::releaseEnemy(engine::GameObject& enemy) {
    enemy.setParent(Charactor.get());
    if (!enemy.getComponent<OfficeEnemy>()) {
        return;
    }
    // This rotation is relative to the parent, so it must follow the move to "_Charactor"; done
    // earlier, it would align the enemy with the turned level.
    enemy.transform().setLocalRotation(kUpright);
    if (engine::Rigidbody2D* body = enemy.getComponent<engine::Rigidbody2D>()) {
        // Dynamic comes before the push, since a kinematic body does not respond to forces.
        body->setBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        body->addForce(kReleasePush);
    }
}

void OfficeLinkDoor::gameWin() {
    if (MainScript* main = GameData::getInstance().main.get()) {
        main->gameWinUI();
    }
}

void OfficeLinkDoor::setType(int type) {
    if (engine::Animator* anim = animator.get()) {
        anim->setInteger("type", type);
    }
}

void OfficeLinkDoor::playSound(const char* name) const {
    GameManager::getInstance().playSfx(name);
}

bool OfficeLinkDoor::hasKey() {
    return GameData::getInstance().itemCarry >= 1;
}
