#pragma once
// A play scene for the door tests, laid out as a level: "world" > "_LevelParent" > "_other" with
// the doors, "_Charactor" for the enemies, the hero "Player" with its visual "player" and its
// sensor "sensor" (a TriggerVolume tagged "Player"), and "Main" with the play scene controller.
// The sound pool runs, so the sounds the doors ask for can be read back. Everything added
// between construction and finish() is built in one go, as a level loads.

#include <cmath>
#include <string>

#include "audio/musicScript.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/TriggerVolumes.h"
#include "engine/render/Animator.h"
#include "objects/OfficeEnemy.h"
#include "play/HeroPlayer.h"
#include "play/MainScript.h"
#include "play/OfficeLinkDoor.h"
#include "play/officeGirl3dCollider.h"
#include "support/GameWorld.h"

namespace door_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

inline void resetDoorFlags() {
    OfficeLinkDoor::isopenadoor = false;
    officeGirl3dCollider::canOpen = false;
    HeroPlayer::canmjump = true;
}

class DoorScene {
  public:
    DoorScene() {
        resetDoorFlags();
        g.world.create("music").addComponent<musicScript>();
        g.world.step(2);  // the pool starts, keeps its object and moves to the main menu
        g.world.beginBuild();
        world = &g.world.create("world");
        levelParent = &g.world.create("_LevelParent", world);
        other = &g.world.create("_other", levelParent);
        charactor = &g.world.create("_Charactor");
        player = &g.world.create("Player");
        playerMesh = &g.world.create("player", player);
        sensor = &g.world.create("sensor", player);
        sensor->setTag("Player");
        engine::TriggerVolume& volume = sensor->addComponent<engine::TriggerVolume>();
        volume.size = {0.7f, 1.2f, 1};
        volume.isTrigger = true;
        g.world.create("Main").addComponent<MainScript>();
    }
    ~DoorScene() { resetDoorFlags(); }

    // A door centred at `centre`, turned by `degrees` about z.
    OfficeLinkDoor& door(const std::string& name, Vec2 centre, float degrees, int type) {
        GameObject& object = g.world.create(name, other);
        object.setTag("door");
        object.transform().setPosition(Vec3(centre, 0));
        object.transform().setEulerAngles({0, 0, degrees});
        engine::TriggerVolume& volume = object.addComponent<engine::TriggerVolume>();
        volume.size = {1.25f, 2, 1};
        volume.isTrigger = true;
        object.addComponent<engine::Animator>();
        OfficeLinkDoor& door = object.addComponent<OfficeLinkDoor>();
        door.DoorType = type;
        return door;
    }

    // Level geometry on layer 0 under "_LevelParent".
    GameObject& floor(Vec2 centre, Vec2 size) {
        GameObject& object = g.world.create("floor", levelParent);
        object.transform().setPosition(Vec3(centre, 0));
        object.addComponent<engine::BoxCollider2D>().setSize(size);
        return object;
    }

    // An enemy under "_Charactor", walking right, its centre at `centre`.
    OfficeEnemy& enemy(const std::string& name, Vec2 centre) {
        GameObject& object = g.world.create(name, charactor);
        object.setTag("enemy");
        object.setLayer(2);
        object.transform().setPosition(Vec3(centre, 0));
        object.addComponent<engine::Rigidbody2D>().setFixedRotation(true);
        object.addComponent<engine::BoxCollider2D>().setSize({0.8f, 0.9f});
        g.world.create("enemyanim", &object).addComponent<engine::Animator>();
        OfficeEnemy& enemy = object.addComponent<OfficeEnemy>();
        enemy.isMoveR = true;
        return enemy;
    }

    // A trap tile: tagged "enemy" like the enemies, on layer 3, without an OfficeEnemy.
    GameObject& trap(Vec2 centre) {
        GameObject& object = g.world.create("trap", levelParent);
        object.setTag("enemy");
        object.setLayer(3);
        object.transform().setPosition(Vec3(centre, 0));
        object.addComponent<engine::BoxCollider2D>();
        return object;
    }

    // Ends the build (the doors find each other) and runs the first frame (the controller
    // starts).
    void finish() {
        g.world.endBuild();
        g.world.step();
    }

    // Puts the hero on the floor in front of `door`: its centre 0.4 below the door's.
    void standAt(const OfficeLinkDoor& door) {
        const Vec3 centre = door.gameObject().transform().position();
        player->transform().setPosition({centre.x, centre.y - 0.4f, 0});
        seconds(0.05);  // a few fixed steps: the door's trigger sees the hero
    }

    // The open command as the J key sends it, with the hero's sensor allowing it.
    void open() {
        officeGirl3dCollider::canOpen = true;
        other->broadcastMessage("openDoor");
    }

    void seconds(double s) { g.world.step(static_cast<int>(std::lround(s * 60))); }

    std::vector<std::string> played() const { return g.played(); }

    test::GameWorld g;
    engine::Physics2D& physics = g.world.emplace<engine::Physics2D>(g.world);
    engine::TriggerVolumes& volumes = g.world.emplace<engine::TriggerVolumes>(g.world);
    GameObject* world = nullptr;
    GameObject* levelParent = nullptr;
    GameObject* other = nullptr;
    GameObject* charactor = nullptr;
    GameObject* player = nullptr;
    GameObject* playerMesh = nullptr;
    GameObject* sensor = nullptr;
};

inline Vec2 position2(const GameObject& object) {
    return Vec2(object.transform().position());
}

inline float angleZ(const GameObject& object) {
    return object.transform().eulerAngles().z;
}

}  // namespace door_test
