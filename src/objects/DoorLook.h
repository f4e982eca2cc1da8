#pragma once
// DoorLook: shows what a door is before the player opens it. Linked doors wear a plate in the
// colour of their pairing number, so the player sees which doors belong together; an exit shows
// the green exit sign; a locked door shows a padlock. It reads the door's OfficeLinkDoor once
// the doors have found their partners, and looks for the children "plate", "exitSign" and
// "lock" (each may be missing).

#include "engine/core/Behaviour.h"

class DoorLook : public engine::Behaviour<DoorLook> {
public:
    static constexpr const char* kClassName = "DoorLook";

    void start() override;

    // The plate colour of a pairing number.
    static engine::Color plateColor(int doorType);
};
