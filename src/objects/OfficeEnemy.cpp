/*
 * Steers an enemy by casting rays from its position and turning the results into the flags isMoveL
 * and isMoveR, which walk then follows. Each frame update checks the ground underneath first, then
 * the sides, then starts a turn if the way is blocked, and moves last. A fall clears both flags
 * and keeps the direction in lastDir; a collision or a re-enable restores it. The turn routine
 * also clears the flags and sets one again after its pause.
 */
#include "objects/OfficeEnemy.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "play/OfficeLinkDoor.h"

namespace {

// The direction need not have length 1: {-1.3, -1} is about 1.64 long, yet a probe of length 1
// still ends one unit from the enemy.
struct Probe {
    engine::Vec2 direction;
    float length;
};

constexpr Probe kGroundBelow{{0, -1}, 1.0f};
constexpr Probe kWallLeft{{-1, 0}, 0.5f};
constexpr Probe kWallRight{{1, 0}, 0.5f};
// About 0.79 to the side and 0.61 below the enemy at their ends.
constexpr Probe kGroundAheadLeft{{-1.3f, -1}, 1.0f};
constexpr Probe kGroundAheadRight{{1.3f, -1}, 1.0f};

const engine::Vec3 kExplosionAbove{0, 1, 0};

bool hitsAnything(const engine::Physics2D& physics, engine::Vec2 origin, const Probe& probe) {
    return physics.raycast(origin, probe.direction, probe.length, OfficeEnemy::kProbeMask)
        .has_value();
}

// Walkable ground ahead: the ray meets something, and the farthest thing it meets is no trap.
bool groundAhead(const engine::Physics2D& physics, engine::Vec2 origin, const Probe& probe) {
    const std::vector<engine::RayHit2D> hits =
        physics.raycastAll(origin, probe.direction, probe.length, OfficeEnemy::kProbeMask);
    // Takes the last hit as the farthest, which relies on the hits being ordered from near to far.
    // A floor tile with a trap behind it on the ray therefore counts as no ground.
    return !hits.empty() && hits.back().gameObject->name() != "trap";
}

}  // namespace

// A direction from the scene data is kept. The visual is not turned here, because it is first
// looked up in start.
void OfficeEnemy::onEnable() {
    if (!hasDirection()) {
        resumeDirection();
    }
}

void OfficeEnemy::start() {
    enemycharactor = gameObject().findChild("enemyanim");
    anim = gameObject().getComponentInChildren<engine::Animator>(true);
    setWalking(true);
    applyFacing();
}

void OfficeEnemy::update() {
    const engine::Physics2D* physics = world().service<engine::Physics2D>();
    checkGroundBelow(physics);
    if (!canmove || !physics) {
        return;
    }
    const Surroundings around = probeAround(*physics);
    // False here stops the next update before its probes unless checkGroundBelow sets canmove
    // again first. That reset lets an enemy with no way out on either side look again each frame.
    canmove = around.groundLeft || around.groundRight;
    // A collision during the pause can set a direction again, so ishit is what keeps a second turn
    // from starting over the first.
    if (!ishit) {
        startTurnIfBlocked(around);
    }
    walk();
}

void OfficeEnemy::checkGroundBelow(const engine::Physics2D* physics) {
    const engine::Vec2 origin(transform().position());
    if (physics && hitsAnything(*physics, origin, kGroundBelow)) {
        // While a door is open canmove is left as it is, so an enemy that had stopped is not set
        // going.
        if (!OfficeLinkDoor::isopenadoor) {
            canmove = true;
        }
        return;
    }
    // Falling: remember the way it went, and walk no more until it lands.
    if (lastDir == 0) {
        // Recorded on the first falling frame only. From the next frame on both flags are false,
        // and recording again would turn a left into a right.
        lastDir = isMoveL ? -1 : 1;
    }
    isMoveL = false;
    isMoveR = false;
}

OfficeEnemy::Surroundings OfficeEnemy::probeAround(const engine::Physics2D& physics) const {
    const engine::Vec2 origin(transform().position());
    // The values fill Surroundings by position, so their order must match its fields: left wall,
    // right wall, left ground, right ground.
    return {hitsAnything(physics, origin, kWallLeft), hitsAnything(physics, origin, kWallRight),
            groundAhead(physics, origin, kGroundAheadLeft),
            groundAhead(physics, origin, kGroundAheadRight)};
}

void OfficeEnemy::startTurnIfBlocked(const Surroundings& around) {
    const char* turnTo = nullptr;
    // An obstacle counts just on the side the enemy is walking to: going left with no ground on
    // the left turns it right, while a wall behind it is ignored.
    if ((around.wallLeft || !around.groundLeft) && isMoveL) {
        turnTo = "R";
    } else if ((around.wallRight || !around.groundRight) && isMoveR) {
        turnTo = "L";
    }
    if (!turnTo) {
        return;
    }
    changeDir(turnTo);
    setWalking(false);
    ishit = true;
}

void OfficeEnemy::walk() {
    // Scaled by frame time, so a frame of 0.02 s moves the enemy 0.06 units.
    const float step = kSpeed * world().time().deltaTime();
    if (isMoveL) {
        transform().translate({-step, 0, 0});
    }
    if (isMoveR) {
        transform().translate({step, 0, 0});
    }
}

void OfficeEnemy::changeDir(std::string dir) {
    startRoutine(turn(std::move(dir)));
}

// Takes the string by value so that the routine owns it across the wait; a reference could outlive
// the caller's string.
engine::Routine OfficeEnemy::turn(std::string dir) {
    isMoveL = false;
    isMoveR = false;
    co_await engine::waitSeconds(kTurnPause);
    // Without walkable ground on either side by now, the enemy stays standing.
    isMoveR = dir == "R" && canmove;
    // Any text other than "R" means left. canmove is read after the pause, so the choice rests on
    // the ground as it is now, not when the turn began.
    isMoveL = dir != "R" && canmove;
    setWalking(true);
    ishit = false;
    applyFacing();
}

void OfficeEnemy::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Any contact counts, not just a landing, and an enemy that already has a direction keeps it.
    if (!hasDirection()) {
        resumeDirection();
        applyFacing();
    }
    if (collision.gameObject && collision.gameObject->name() == "trap") {
        die();
    }
}

void OfficeEnemy::resumeDirection() {
    isMoveL = lastDir == -1;
    // Derived from the other flag, so exactly one is set; a lastDir of 0 gives right. Clearing
    // lastDir afterwards lets the next fall record a new direction.
    isMoveR = !isMoveL;
    lastDir = 0;
}

void OfficeEnemy::die() {
    // The object lives on until the end of the frame, so a second trap contact could otherwise
    // leave another explosion.
    if (isDead) {
        return;
    }
    isDead = true;
    leaveExplosion();
    gameObject().destroy();
}

void OfficeEnemy::leaveExplosion() {
    const engine::GameObject* explode = world().find("explode");
    if (!explode) {
        return;
    }
    engine::GameObject& copy = world().instantiate(
        *explode, transform().position() + kExplosionAbove, glm::identity<engine::Quat>());
    // The new name keeps a later search for "explode" from finding this copy instead of the
    // template.
    copy.setName("explodecopy");
    if (engine::ParticleBurst* burst = copy.getComponent<engine::ParticleBurst>()) {
        burst->play();
    }
}

void OfficeEnemy::applyFacing() {
    engine::GameObject* visual = enemycharactor.get();
    if (!visual) {
        return;
    }
    engine::Vec3 scale = visual->transform().localScale();
    // Sets the sign from the absolute value, so repeated calls do not flip it back: 2 becomes -2
    // when walking left and stays -2.
    scale.x = isMoveL ? -std::abs(scale.x) : std::abs(scale.x);
    visual->transform().setLocalScale(scale);
}

void OfficeEnemy::setWalking(bool walking) {
    if (engine::Animator* animator = anim.get()) {
        animator->setBool("walk", walking);
    }
}
