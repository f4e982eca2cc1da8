// The frames of a level that a linked door turns: 200 unmerged static tiles under the turning
// world (the worst case: every one of them moves in every fixed step of the turn), 20 enemies
// that the flip hangs on the world and releases, and the hero sliding across. Each iteration is
// one whole flip, from the open command to the frame it ends in, alternately from either door
// of the pair. The still level, with the enemies walking, is the baseline.
//
// Figures: time per frame ("frame" counter, inverted rate), beside the still level's.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/TriggerVolumes.h"
#include "objects/OfficeEnemy.h"
#include "play/OfficeLinkDoor.h"
#include "play/officeGirl3dCollider.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kFloorTiles = 100;
constexpr int kPlatformTiles = 25;
constexpr int kPlatforms = 4;
constexpr int kEnemies = 20;

struct TurningLevel {
    engine::World world;
    engine::Physics2D& physics = world.emplace<engine::Physics2D>(world);
    engine::TriggerVolumes& volumes = world.emplace<engine::TriggerVolumes>(world);
    GameObject* other = nullptr;
    GameObject* player = nullptr;
    OfficeLinkDoor* doors[2] = {nullptr, nullptr};

    TurningLevel() {
        engine::log().setEcho(false);
        OfficeLinkDoor::isopenadoor = false;
        world.beginBuild();
        GameObject& root = world.create("world");
        GameObject& level = world.create("_LevelParent", &root);
        other = &world.create("_other", &level);
        GameObject& charactor = world.create("_Charactor");
        for (int i = 0; i < kFloorTiles; ++i) {
            tile(level, static_cast<float>(i), 0);
        }
        for (int p = 0; p < kPlatforms; ++p) {
            for (int i = 0; i < kPlatformTiles; ++i) {
                tile(level, static_cast<float>(p * kPlatformTiles + i),
                     static_cast<float>(4 + 3 * (p % 2)));
            }
        }
        doors[0] = &door({5, 1.5f}, 0);
        doors[1] = &door({60, 8.5f}, 180);
        for (int e = 0; e < kEnemies; ++e) {
            enemy(charactor, {2 + e * 4.5f, 0.95f});
        }
        player = &world.create("Player");
        world.create("player", player);
        GameObject& sensor = world.create("sensor", player);
        sensor.setTag("Player");
        sensor.addComponent<engine::TriggerVolume>().size = {0.7f, 1.2f, 1};
        world.endBuild();
        world.step(30);
    }

    void tile(GameObject& level, float x, float y) {
        GameObject& t = world.create("floor", &level);
        t.transform().setPosition({x, y, 0});
        t.addComponent<engine::BoxCollider2D>();
    }

    OfficeLinkDoor& door(Vec2 centre, float degrees) {
        GameObject& d = world.create("door", other);
        d.setTag("door");
        d.transform().setPosition(Vec3(centre, 0));
        d.transform().setEulerAngles({0, 0, degrees});
        engine::TriggerVolume& volume = d.addComponent<engine::TriggerVolume>();
        volume.size = {1.25f, 2, 1};
        volume.isTrigger = true;
        OfficeLinkDoor& made = d.addComponent<OfficeLinkDoor>();
        made.DoorType = 1;
        return made;
    }

    void enemy(GameObject& charactor, Vec2 centre) {
        GameObject& e = world.create("enemy", &charactor);
        e.setTag("enemy");
        e.setLayer(2);
        e.transform().setPosition(Vec3(centre, 0));
        e.addComponent<engine::Rigidbody2D>().setFixedRotation(true);
        e.addComponent<engine::BoxCollider2D>().setSize({0.8f, 0.9f});
        world.create("enemyanim", &e);
        e.addComponent<OfficeEnemy>().isMoveR = true;
    }

    // Puts the hero in front of `door`, opens it and runs the frames of the flip; returns how
    // many frames that took.
    int flipFrom(OfficeLinkDoor& door) {
        const Vec3 centre = door.gameObject().transform().position();
        player->transform().setPosition({centre.x, centre.y - 0.4f, 0});
        int frames = 0;
        for (; frames < 10 && !door.canOpen; ++frames) {
            world.step();
        }
        officeGirl3dCollider::canOpen = true;
        other->broadcastMessage("openDoor");
        for (; frames < 120 && OfficeLinkDoor::isopenadoor; ++frames) {
            world.step();
        }
        return frames;
    }
};

void BM_DoorFlip(benchmark::State& state) {
    TurningLevel level;
    std::int64_t frames = 0;
    int next = 0;
    for (auto _ : state) {
        frames += level.flipFrom(*level.doors[next]);
        next = 1 - next;
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames_per_flip"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DoorFlip)->Unit(benchmark::kMillisecond);

void BM_StillLevelFrame(benchmark::State& state) {
    TurningLevel level;
    std::int64_t frames = 0;
    for (auto _ : state) {
        level.world.step();
        ++frames;
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StillLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
