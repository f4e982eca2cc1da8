/*
 * Drives a switch from trigger events: an entry or exit passes the angle checks, then the body's
 * tag and the switch's name decide between press and release. Both set the animation state and
 * send the platform towards a marker. A toggle switch keeps its position in isOn, whereas a hold
 * switch stores nothing and follows entries and exits directly.
 */
#include "objects/OfficeSwitcher.h"

#include <cmath>
#include <string>

#include "audio/GameManager.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace {

bool isHeroOrEnemy(const engine::Collider2D& collider) {
    const std::string& tag = collider.gameObject().tag();
    return tag == "Player" || tag == "enemy";
}

}  // namespace

void OfficeSwitcher::start() {
    animator = gameObject().getComponent<engine::Animator>();
    // Goes through gameObject() because the member named world hides the inherited function of
    // that name.
    world = gameObject().world().find("world");
}

bool OfficeSwitcher::levelAtRest() const {
    const engine::GameObject* turning = world.get();
    if (!turning) {
        return true;
    }
    const float degrees = turning->transform().localEulerAngles().z;
    if (degrees == 0) {
        return true;
    }
    // The angle reads in [0, 360) and rounds half to even: 359.6 rounds to 360 and fails.
    const float nearest = std::nearbyint(degrees);
    // Halves round to the even number, and all three angles are even, so 89.5 and 90.5 both count
    // as 90.
    return nearest == 90 || nearest == 180 || nearest == 270;
}

bool OfficeSwitcher::upright() const {
    // The cast cuts off the fraction: 0.9 degrees passes as 0, while 359.9 becomes 359 and fails.
    return static_cast<int>(transform().eulerAngles().z) == 0;
}

void OfficeSwitcher::onTriggerEnter2D(engine::Collider2D& other) {
    if (!levelAtRest() || !upright()) {
        return;
    }
    if (isHeroOrEnemy(other)) {
        // The pressed case comes first and each branch sets isOn itself, so one entry flips a
        // toggle switch just once.
        if (isToggleSwitch() && isOn) {
            release();
            isOn = false;
        } else if (isToggleSwitch()) {
            press();
            isOn = true;
        } else if (isHoldSwitch()) {
            press();
        }
    }
    GameManager::getInstance().playSfx("kata");
}

void OfficeSwitcher::onTriggerExit2D(engine::Collider2D& other) {
    // Exits do not ask for an upright switch, as entries do. One that happens while the level
    // turns is ignored, and the platform keeps its last target.
    if (levelAtRest() && isHeroOrEnemy(other) && isHoldSwitch()) {
        release();
    }
}

bool OfficeSwitcher::isHoldSwitch() const {
    return gameObject().name() == "officeSwicher";
}

bool OfficeSwitcher::isToggleSwitch() const {
    return gameObject().name() == "switcher2";
}

void OfficeSwitcher::press() {
    setState(1);
    movePlatformTo(platFormDes);
}

void OfficeSwitcher::release() {
    setState(0);
    movePlatformTo(platFormOri);
}

void OfficeSwitcher::setState(int state) {
    if (engine::Animator* anim = animator.get()) {
        anim->setInteger("State", state);
    }
}

void OfficeSwitcher::movePlatformTo(const engine::ObjectRef& marker) {
    engine::GameObject* platform = platForm.get();
    const engine::GameObject* target = marker.get();
    if (!platform || !target) {
        return;
    }
    // The marker's position is read in world space, so the move must use world space too; platform
    // and marker may hang under different parents.
    engine::tween::moveTo(*platform, target->transform().position(),
                          {.duration = kMoveSeconds, .space = engine::Space::World});
}
