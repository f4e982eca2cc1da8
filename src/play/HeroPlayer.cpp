/*
 * Turns shared input into walking, jumping and dying. While the hero lives, update merges the keys
 * into tx and ty, handles the commands and moves the hero if the ray ahead allows it. Collisions
 * complete the cycle: a landing gives back the jump that jump() used up, while a trap or an enemy
 * leads through dieInPlace to die, which sets the shared fail flag and starts the timed restart.
 * The inputs and canmjump are class-wide, so start has to reset them for each level.
 */
#include "play/HeroPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "audio/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RayHit2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "play/MainScript.h"
#include "state/GameData.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The centre of the tile-sized cell of `collider` nearest to `point`. Level geometry is merged
// into large rectangles, but the landing rule reasons about single tiles: on a one-tile collider
// this is its centre; on a wide floor it is the spot under the hero.
Vec2 nearestCell(const engine::Collider2D& collider, Vec2 point) {
    const engine::Transform& placement = collider.transform();
    std::string problem;
    const std::vector<engine::ShapePiece> pieces =
        collider.pieces(Vec2(placement.lossyScale()), problem);
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // The bounds start inverted, so the first point included replaces both of them.
    Vec2 low(kFar), high(-kFar);
    const auto include = [&](Vec2 local, float radius) {
        const Vec2 world = Vec2(placement.position() + placement.rotation() * Vec3(local, 0));
        low = glm::min(low, world - Vec2(radius));
        high = glm::max(high, world + Vec2(radius));
    };
    for (const engine::ShapePiece& piece : pieces) {
        const bool circle = piece.kind == engine::ShapePiece::Kind::Circle;
        for (Vec2 corner : piece.points) {
            // A circle's points are centres, so its radius widens the bounds; corners of other
            // pieces count as they are.
            include(corner, circle ? piece.radius : 0);
        }
    }
    // Without pieces the bounds are still infinite and their middle would not be a number, so the
    // object's position stands in.
    if (pieces.empty()) {
        return Vec2(placement.position());
    }
    const Vec2 middle = (low + high) * 0.5f;
    const Vec2 first = glm::min(low + Vec2(0.5f), middle);
    const Vec2 last = glm::max(high - Vec2(0.5f), middle);
    // The point is kept half a tile inside the bounds. On a floor from x 0 to 10, a hero at 3.2
    // gets 3.2 and one at 12 gets 9.5; on a tile from 0 to 1 both limits are 0.5. Taking the
    // middle as a limit keeps first from passing last on colliders narrower than a tile.
    return glm::clamp(point, first, last);
}

}  // namespace

void HeroPlayer::start() {
    if (!player) {
        player = gameObject().findChild("player");
    }
    if (!player) {
        engine::log().warning("HeroPlayer on '" + gameObject().name() +
                              "': no visual child 'player'; the hero walks unseen and contacts "
                              "do not hurt it");
    }
    anim = player ? player->getComponent<engine::Animator>() : nullptr;
    // These values are static and outlive the scene, so what the previous level left in them would
    // carry over without this reset.
    canmjump = true;
    tx = 0;
    ty = 0;
}

void HeroPlayer::update() {
    if (isDead) {
        return;
    }
    const engine::Input* input = world().service<engine::Input>();
    if (input) {
        readKeys(*input);
    }
    if (tx != 0 || ty != 0) {
        // With no input the last direction stays, so the hero keeps facing the way it last went.
        movePosition = {tx, ty};
    }
    // This is a first answer from the input alone; pathClear turns the walk off again later in the
    // frame when the ray is blocked.
    setWalk(tx != 0);
    if (input) {
        readCommands(*input);
    }
    if (movePosition == Vec2(0)) {
        setWalk(false);
        return;
    }
    faceAndWalk();
}

void HeroPlayer::readKeys(const engine::Input& input) {
    using engine::Key;
    // Held keys overwrite in order, so S wins over W and D over A. With no key down tx is left
    // alone, which lets a value written by the touch controls last.
    if (input.held(Key::W)) {
        ty = 1;
    }
    if (input.held(Key::S)) {
        ty = -1;
    }
    if (input.held(Key::A)) {
        tx = -1;
    }
    if (input.held(Key::D)) {
        tx = 1;
    }
    // Releasing A must not cancel a walk to the right: if D is held, tx is already 1 here and
    // stays. The test for D below mirrors this.
    if (input.released(Key::A) && tx != 1) {
        tx = 0;
    }
    if (input.released(Key::D) && tx != -1) {
        tx = 0;
    }
}

void HeroPlayer::readCommands(const engine::Input& input) {
    if (input.pressed(engine::Key::Space)) {
        jump();
    }
    if (input.pressed(engine::Key::J)) {
        if (engine::GameObject* doors = world().find("_other")) {
            doors->broadcastMessage("openDoor");
        }
    }
}

void HeroPlayer::setWalk(bool walking) {
    if (anim) {
        anim->setBool("walk", walking);
    }
}

void HeroPlayer::faceAndWalk() {
    const float facing = movePosition.x < 0 ? -1.0f : 1.0f;
    engine::SpriteRenderer* sprite =
        player ? player->getComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite) {
        sprite->flipX = facing < 0;
    }
    std::vector<engine::RayHit2D> hits;
    if (const engine::Physics2D* physics = world().service<engine::Physics2D>()) {
        const Vec3 from = player ? player->transform().position() : transform().position();
        // With the visual at (4, 1) facing right, the ray runs from (4.2, 1.1) to (4.4, 1.1).
        hits = physics->raycastAll({from.x + kRayAhead * facing, from.y + kRayRise}, {facing, 0},
                                   kRayLength, kRayMask);
    }
    if (pathClear(hits)) {
        // The step uses tx rather than the facing, so a hero that only remembers a direction stays
        // put. At speed 5 and a frame of 0.02 seconds, tx 1 moves it 0.1 units.
        transform().translate({tx * spd * world().time().deltaTime(), 0, 0});
    }
}

bool HeroPlayer::pathClear(const std::vector<engine::RayHit2D>& hits) {
    for (const engine::RayHit2D& hit : hits) {
        // A hit whose name contains "cher" opens the way at once, whatever else was hit. Blocking
        // hits listed before it have already switched the walk animation off.
        if (hit.gameObject->name().find("cher") != std::string::npos) {
            return true;
        }
        setWalk(false);
    }
    return hits.empty();
}

void HeroPlayer::jump() {
    if (!canmjump) {
        return;
    }
    if (anim) {
        anim->setTrigger("jump");
    }
    if (engine::Rigidbody2D* body = gameObject().getComponent<engine::Rigidbody2D>()) {
        body->addForce({0, kJumpForce});
    }
    canmjump = false;
}

void HeroPlayer::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (landsOn(*collision.collider)) {
        canmjump = true;
        // Landing stops the walk for the moment; a direction key still held sets tx again at the
        // next update.
        tx = 0;
        setWalk(false);
    }
    // A won level cannot be lost: nothing touched afterwards stops the hero either.
    if (isDead || MainScript::isWin) {
        return;
    }
    // MainScript::nameTraps gives this name to tiles that keep their "enemy" tag, so the name must
    // be tested first for them to count as traps.
    if (collision.gameObject->name() == "trap") {
        hitTrap();
    } else if (collision.gameObject->tag() == "enemy" && visualShown()) {
        dieInPlace(engine::Rigidbody2D::BodyType::Kinematic);
    }
}

bool HeroPlayer::landsOn(const engine::Collider2D& other) const {
    const Vec2 hero(transform().position());
    const Vec2 below = nearestCell(other, hero);
    return below.y < hero.y && std::abs(below.x - hero.x) < kLandingReach;
}

bool HeroPlayer::visualShown() const {
    return player && player->activeInHierarchy();
}

void HeroPlayer::hitTrap() {
    if (visualShown()) {
        dieInPlace(engine::Rigidbody2D::BodyType::Static);
    }
}

void HeroPlayer::dieInPlace(engine::Rigidbody2D::BodyType bodyType) {
    // With its collider off the hero would drop through the floor, but neither body type passed
    // here is moved by gravity.
    if (auto* collider = gameObject().getComponent<engine::BoxCollider2D>()) {
        collider->setEnabled(false);
    }
    if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
        body->setBodyType(bodyType);
    }
    die(transform().position());
    GameManager::getInstance().stopMusic("walk");
    tx = 0;
}

void HeroPlayer::die(Vec3 position) {
    // This guard lets one death through per level, so a second call cannot start another restart
    // routine, and a won level stays won.
    if (isDead || MainScript::isWin) {
        return;
    }
    explodeAt(position + Vec3(0, 1, 0));
    if (auto* sprite = player ? player->getComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->setEnabled(false);
    }
    startRoutine(dead());
    isDead = true;
    MainScript::isFail = true;
    GameManager::getInstance().playSfx("digitaldie");
}

void HeroPlayer::explodeAt(Vec3 position) {
    const engine::GameObject* explode = world().find("explode");
    if (!explode) {
        return;
    }
    // The quaternion takes w first, so this is no rotation.
    engine::GameObject& copy = world().instantiate(*explode, position, engine::Quat(1, 0, 0, 0));
    if (auto* burst = copy.getComponent<engine::ParticleBurst>()) {
        burst->play();
    }
}

engine::Routine HeroPlayer::dead() {
    // The explosion plays during this wait, while isDead makes update ignore the keys.
    co_await engine::waitSeconds(kRestartDelay);
    if (MainScript* main = GameData::getInstance().main.get()) {
        main->gameReplay();
    }
    engine::log().line("Show ADS");
    // Every death also asks the ad controller for an interstitial, here, once the game has one.
    if (player) {
        player->destroy();
    }
}
