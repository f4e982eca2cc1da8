/*
 * Sets a door's visible parts once, in start, from the link and type of the OfficeLinkDoor on the
 * same object. Without that component the parts stay as the scene has them. Later changes to the
 * door are not followed.
 */
#include "objects/DoorLook.h"

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "play/OfficeLinkDoor.h"

namespace {

void show(engine::GameObject& door, const char* child, bool visible) {
    if (engine::GameObject* part = door.findChild(child)) {
        part->setActive(visible);
    }
}

}  // namespace

engine::Color DoorLook::plateColor(int doorType) {
    static constexpr std::array<engine::Color, 6> kPalette = {{
        {0.23f, 0.51f, 0.96f, 1},  // blue
        {0.96f, 0.62f, 0.04f, 1},  // amber
        {0.55f, 0.36f, 0.96f, 1},  // violet
        {0.08f, 0.72f, 0.65f, 1},  // teal
        {0.93f, 0.28f, 0.60f, 1},  // pink
        {0.52f, 0.80f, 0.09f, 1},  // lime
    }};
    // The sign is dropped before the cast, which would turn a negative number into a huge one.
    // Types 7 and -7 both give slot 1, amber, and types six apart share a colour.
    const int slot = doorType < 0 ? -doorType : doorType;
    return kPalette[static_cast<std::size_t>(slot) % kPalette.size()];
}

void DoorLook::start() {
    const OfficeLinkDoor* door = gameObject().getComponent<OfficeLinkDoor>();
    if (!door) {
        return;
    }
    const bool paired = static_cast<bool>(door->linkedDoor);
    const bool locked = door->DoorType == OfficeLinkDoor::kLockedType;
    // A linked door never shows the exit sign; if it is also locked, it shows plate and padlock
    // together.
    const bool exit = !paired && (door->DoorType == OfficeLinkDoor::kExitType || locked);
    show(gameObject(), "exitSign", exit);
    show(gameObject(), "lock", locked);
    show(gameObject(), "plate", paired);
    if (engine::GameObject* plate = gameObject().findChild("plate")) {
        if (auto* sprite = plate->getComponent<engine::SpriteRenderer>()) {
            sprite->color = plateColor(door->DoorType);
        }
    }
}
