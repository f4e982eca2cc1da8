/*
 * Switches tutorial hints and the box button by activating and deactivating scene objects,
 * according to the current level index. start takes references to the named objects while they are
 * still active, then hideAllTutor leaves one hint shown. After that the trigger callbacks swap the
 * hints through the stored references, and the level messages go back through hideAllTutor.
 */
#include "objects/TriggerArea.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/TriggerVolume.h"
#include "state/GameData.h"

namespace {

constexpr int kLastLevelWithoutBoxButton = 2;

void setShown(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* found = object.get()) {
        found->setActive(shown);
    }
}

int levelIndex() {
    return GameData::getInstance().cLevel;
}

}  // namespace

void TriggerArea::start() {
    const engine::World& scene = world();
    instruct0 = scene.find("instruct0");
    instruct1 = scene.find("instruct1");
    instruct100 = scene.find("instruct100");
    btnBox = scene.find("btnBox");
    if (levelIndex() <= kLastLevelWithoutBoxButton) {
        setShown(btnBox, false);
    }
    // This must follow the look-ups above: it deactivates instruct1 and instruct100, and an
    // inactive object can no longer be found by name.
    hideAllTutor(0);
}

void TriggerArea::hideAllTutor(int onlyshow) {
    // The list is filled once, before any hint is hidden here. A later search by tag would miss
    // the hidden hints, so they could not be shown again.
    if (!instructsCollected_) {
        instructsCollected_ = true;
        for (engine::GameObject* hint : world().findAllWithTag("instructs")) {
            instructs.emplace_back(hint);
        }
    }
    const std::string shownName = "instruct" + std::to_string(onlyshow);
    for (const engine::ObjectRef& hint : instructs) {
        setShown(hint, hint && hint->name() == shownName);
    }
}

void TriggerArea::onTriggerEnter(engine::TriggerVolume& other) {
    if (!heroInZoneLevel(other)) {
        return;
    }
    const bool boxIcon = levelHasBoxIcon();
    setShown(instruct0, false);
    if (boxIcon && instruct1) {
        setShown(instruct1, true);
        setShown(instruct100, true);
    }
    setShown(btnBox, true);
}

void TriggerArea::onTriggerExit(engine::TriggerVolume& other) {
    if (!heroInZoneLevel(other)) {
        return;
    }
    const bool boxIcon = levelHasBoxIcon();
    if (boxIcon) {
        setShown(instruct0, true);
    }
    // Hiding this pair does not depend on a box icon, unlike the return of instruct0 above and the
    // hiding of the button below.
    if (instruct1) {
        setShown(instruct1, false);
        setShown(instruct100, false);
    }
    if (boxIcon) {
        setShown(btnBox, false);
    }
}

void TriggerArea::boxCreated() {
    if (levelIndex() == 6) {
        hideAllTutor(1);
    } else if (levelIndex() == 2) {
        hideAllTutor(2);
    }
}

void TriggerArea::destroyBox() {
    if (levelIndex() == 6) {
        // The number -1 builds the name "instruct-1", which matches none of the numbered hints, so
        // they are all deactivated.
        hideAllTutor(-1);
    }
}

void TriggerArea::collectedEnough() {
    if (levelIndex() == 3) {
        hideAllTutor(1);
    }
}

bool TriggerArea::heroInZoneLevel(const engine::TriggerVolume& other) const {
    return other.gameObject().tag() == "Player" && levelIndex() == kZoneLevel;
}

bool TriggerArea::levelHasBoxIcon() const {
    return world().findWithTag("boxicon") != nullptr;
}
