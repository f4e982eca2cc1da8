#pragma once
// OfficeLinkDoor: a door of the level. Doors with the same DoorType are linked: opening one turns
// the whole level (the root object "world" and, under it, "_LevelParent") about a pivot between
// the two until the partner stands upright, while the hidden hero slides from the opened door to
// where the partner ends up. A door without a partner is an exit and wins the level; DoorType 10
// is locked and opens only while a key is carried (keys are never used up).
//
// Scene layout it relies on: the door lies under "world" > "_LevelParent" > "_other" (the open
// command goes to "_other"), carries the tag "door", a TriggerVolume that the hero's sensor
// (tag "Player") overlaps, and an Animator whose int parameter "type" shows the door's state.
// The hero "Player" with its visual child "player" and the enemies under "_Charactor" lie outside
// the world; a flip hangs the enemies on the world while it runs and freezes them.
//
// One flip at a time, guarded by isopenadoor: open 0.2 s -> hero hidden, enemies frozen, the
// world turns for 0.4 s and the hero slides -> flip end: hero shown, enemies released.
//
// Settings (scene data): DoorType (int, 0).
// Messages: openDoor, isDoorDirRight, hidePlayer(bool), controllEnemy, gameWin.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {
class Animator;
}

class OfficeLinkDoor : public engine::Behaviour<OfficeLinkDoor> {
  public:
    static constexpr const char* kClassName = "OfficeLinkDoor";
    static constexpr int kExitType = 0;     // an unpaired 0 is the plain exit
    static constexpr int kLockedType = 10;  // needs a key, paired or not

    // A flip is running: no linked door opens and grounded enemies do not regain their walk.
    static inline bool isopenadoor = false;

    int DoorType = kExitType;
    engine::ObjectRef linkedDoor;  // the partner, found when the door is made; empty: an exit
    engine::ObjectRef player;      // "Player"
    engine::ObjectRef playerMesh;  // the child "player" of "Player", hidden during a flip
    engine::ObjectRef world;       // the root of this door's hierarchy: what turns
    engine::ObjectRef inWorld;     // "_LevelParent"
    engine::ObjectRef Charactor;   // "_Charactor", the enemies' home outside the world
    std::vector<engine::ObjectRef> enemys;  // everything tagged "enemy" when the door was made
    engine::Ref<engine::Animator> animator;
    bool canOpen = false;          // the hero stands in this trigger, on the ground, door upright
    float flipdeg = 0;             // the world's target angle about z for the running flip
    engine::Vec3 rightDoorPos{0};  // where the hero ends the running flip

    // Finds the scene objects and the partner door. Doors and enemies built with the scene all
    // exist by then.
    void awake() override;
    // A flip this door started cannot finish once the door is gone (a scene reload while it
    // runs): the guard is released so that later doors and enemies are not locked out.
    void onDestroy() override;

    void onTriggerStay(engine::TriggerVolume& other) override;
    void onTriggerExit(engine::TriggerVolume& other) override;

    // The open command: acts only when this door and the hero's sensor both allow it.
    void openDoor();
    // The end of a flip, called when the world's turn completes.
    void isDoorDirRight();
    // Hides or shows the hero's visual, then hangs the enemies on the world or releases them.
    void hidePlayer(bool hide);
    // Hangs every enemy on the world and freezes it while isopenadoor is set; otherwise returns
    // it to "_Charactor" upright, dynamic and enabled. Enemies already destroyed are skipped.
    void controllEnemy();
    // Where the hero stands after the running flip: 0.4 below the partner's centre, at z 0.
    engine::Vec3 getDoorTransPosition();
    // The exit was opened: starts the play scene controller's win presentation.
    void gameWin();

    static void describe(engine::ClassTable<OfficeLinkDoor>& t) {
        t.setting("DoorType", &OfficeLinkDoor::DoorType);
        t.message("openDoor", &OfficeLinkDoor::openDoor);
        t.message("isDoorDirRight", &OfficeLinkDoor::isDoorDirRight);
        t.message("hidePlayer", &OfficeLinkDoor::hidePlayer);
        t.message("controllEnemy", &OfficeLinkDoor::controllEnemy);
        t.message("gameWin", &OfficeLinkDoor::gameWin);
    }

  private:
    void findLinkedDoor();
    void openExit();
    void startFlip(engine::GameObject& partner, engine::GameObject& turning);
    // Moves the world's origin to `pivot` without moving the level under it.
    void moveWorldOrigin(engine::GameObject& turning, engine::Vec3 pivot);
    engine::Routine doorOpened();
    void holdEnemy(engine::GameObject& enemy, engine::GameObject& turning);
    void releaseEnemy(engine::GameObject& enemy);
    void setType(int type);
    void playSound(const char* name) const;
    static bool hasKey();

    bool paired_ = false;    // a partner was found when the door was made
    bool flipping_ = false;  // this door started the flip now running
};
