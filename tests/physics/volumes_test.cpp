/*
 * Moves box volumes in and out of each other and reads back the messages each object received.
 * Every volume made here has a ContactLog beside it, which keeps the calls in order as
 * "message:other object". Changes to a transform or volume are followed by at least one step
 * before the log is read, since the tests expect the messages from stepping. Each case in a table
 * gets a world of its own, so no overlap or log carries over.
 */
#include <gtest/gtest.h>

#include "physics/PhysicsScene.h"

using engine::GameObject;
using engine::TriggerVolume;
using physics_test::ContactLog;
using physics_test::PhysicsWorld;
using physics_test::Vec3;

namespace {

// Makes an object with a volume and a log on it. The returned reference is to the volume; the
// world owns the object.
TriggerVolume& addVolume(engine::World& world, const std::string& name, Vec3 position, Vec3 size,
                         bool trigger) {
    GameObject& object = world.create(name);
    object.transform().setPosition(position);
    TriggerVolume& volume = object.addComponent<TriggerVolume>();
    volume.size = size;
    volume.isTrigger = trigger;
    object.addComponent<ContactLog>();
    return volume;
}

// Dereferences the lookup without a check, so it is meant for volumes made by addVolume, which
// have a log.
ContactLog& logOf(TriggerVolume& volume) {
    return *volume.gameObject().getComponent<ContactLog>();
}

}  // namespace

TEST(Volumes, EnterStayEveryStepAndExit) {
    PhysicsWorld scene;
    TriggerVolume& door = addVolume(scene.world, "door", {0, 0, 0}, {1, 2, 1}, true);
    TriggerVolume& sensor = addVolume(scene.world, "sensor", {-3, 0, 0}, {0.5f, 0.5f, 1}, false);
    // The sensor walks right at 2 units per second, through the door.
    for (int step = 1; step <= 150; ++step) {
        // Moved before the step, so step n tests the overlap at x = -3 + 0.04n. Contact starts at
        // step 57 (-0.72) and the exit comes at step 94 (0.76). No step lands on the limit of 0.75
        // itself, so rounding can't shift the counts.
        sensor.transform().setPosition({-3 + step * 0.04f, 0, 0});
        scene.steps(1);
    }
    // Both sides get the same counts, though the door alone is a trigger.
    for (ContactLog* log : {&logOf(door), &logOf(sensor)}) {
        EXPECT_EQ(log->count("volumeEnter"), 1);
        EXPECT_EQ(log->count("volumeExit"), 1);
        // Overlapping while the centres are at most 0.75 apart: the 37 steps from x = -0.72 to
        // 0.72, the first of them with the enter.
        EXPECT_EQ(log->count("volumeStay"), 36);
    }
    EXPECT_EQ(logOf(door).calls().front(), "volumeEnter:sensor");
    EXPECT_EQ(logOf(sensor).calls().front(), "volumeEnter:door");
    EXPECT_EQ(logOf(sensor).calls().back(), "volumeExit:door");
}

TEST(Volumes, AtLeastOneSideMustBeATrigger) {
    struct Case {
        bool first, second;
        bool meet;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true},
                          Case{false, true, true}, Case{true, true, true}}) {
        PhysicsWorld scene;
        // The boxes overlap by half a unit in every case, so the flags alone decide. The log read
        // is that of the first volume, which in the third case is not the trigger but must still
        // be told.
        TriggerVolume& a = addVolume(scene.world, "a", {0, 0, 0}, {1, 1, 1}, c.first);
        addVolume(scene.world, "b", {0.5f, 0, 0}, {1, 1, 1}, c.second);
        scene.steps(2);
        EXPECT_EQ(logOf(a).count("volumeEnter"), c.meet ? 1 : 0) << c.first << c.second;
    }
}

TEST(Volumes, BoxesTurnAndScaleWithTheirObject) {
    // A long thin volume along x, and a small one above its end: apart while the long one lies
    // flat, together once it is turned 45 degrees or stretched upwards.
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 scale;
        Vec3 center;
        bool meet;
    };
    // The probe spans 1.9 to 2.3 in x and y. Flat, the beam's top is at 0.25. Turned 45 degrees,
    // its axis runs through the probe's centre, 2.97 from the origin and inside the half length of
    // 3. Scaled by 8, its top rises to 2, which overlaps by 0.1. With the centre moved it covers
    // 1.85 to 2.35. Turned about y, its length points along z and its top stays at 0.25.
    for (const Case& c :
         {Case{"flat", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
          Case{"turned 45 degrees", {0, 0, 45}, {1, 1, 1}, {0, 0, 0}, true},
          Case{"turned the other way", {0, 0, -45}, {1, 1, 1}, {0, 0, 0}, false},
          Case{"stretched upwards", {0, 0, 0}, {1, 8, 1}, {0, 0, 0}, true},
          Case{"centre moved up", {0, 0, 0}, {1, 1, 1}, {0, 2.1f, 0}, true},
          Case{"turned out of the plane", {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, false}}) {
        PhysicsWorld scene;
        TriggerVolume& beam = addVolume(scene.world, "beam", {0, 0, 0}, {6, 0.5f, 1}, true);
        beam.transform().setEulerAngles(c.euler);
        beam.transform().setLocalScale(c.scale);
        beam.center = c.center;
        addVolume(scene.world, "probe", {2.1f, 2.1f, 0}, {0.4f, 0.4f, 0.4f}, false);
        scene.steps(1);
        EXPECT_EQ(logOf(beam).count("volumeEnter"), c.meet ? 1 : 0) << c.name;
    }
}

TEST(Volumes, AVolumeLeavingWhileOverlappingDeliversItsExit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*leave)(TriggerVolume&);
    };
    for (const Case& c :
         {Case{"disabled", [](TriggerVolume& v) { v.setEnabled(false); }},
          Case{"deactivated", [](TriggerVolume& v) { v.gameObject().setActive(false); }},
          Case{"destroyed", [](TriggerVolume& v) { v.gameObject().destroy(); }}}) {
        PhysicsWorld scene;
        TriggerVolume& key = addVolume(scene.world, "key", {0, 0, 0}, {1, 1, 1}, true);
        TriggerVolume& hero = addVolume(scene.world, "hero", {0, 0, 0}, {1, 1, 1}, false);
        scene.steps(3);
        // Taken from the hero, which stays in the world; key is not used again after it leaves,
        // since one of the cases destroys it.
        ContactLog& heroLog = logOf(hero);
        // The first step gives the enter, the next two a stay each.
        ASSERT_EQ(heroLog.count("volumeStay"), 2) << c.name;
        c.leave(key);
        scene.steps(1);
        EXPECT_EQ(heroLog.calls().back(), "volumeExit:key") << c.name;
        EXPECT_EQ(heroLog.count("volumeExit"), 1) << c.name;
        // Further steps must not repeat the exit. The stay count may reach 3, so one more stay
        // around the leaving step is tolerated, but not one for each later step.
        scene.steps(3);
        EXPECT_EQ(heroLog.count("volumeExit"), 1) << c.name;
        EXPECT_LE(heroLog.count("volumeStay"), 3) << c.name;
    }
}

TEST(Volumes, ExitsComeBeforeEntersAndEntersBeforeStays) {
    PhysicsWorld scene;
    addVolume(scene.world, "first", {0, 0, 0}, {1, 1, 1}, true);
    addVolume(scene.world, "second", {3, 0, 0}, {1, 1, 1}, true);
    TriggerVolume& third = addVolume(scene.world, "third", {9, 0, 0}, {1, 1, 1}, true);
    TriggerVolume& walker = addVolume(scene.world, "walker", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    scene.steps(1);
    walker.transform().setPosition({3, 0, 0});  // leaves first, enters second
    scene.steps(1);
    third.transform().setPosition({3, 0, 0});  // joins while second carries on
    scene.steps(1);
    // One line of history over three steps: the enter from step 1, then exit before enter in step
    // 2, then enter before stay in step 3. The stay for second comes last although that overlap is
    // older than the one with third.
    EXPECT_EQ(
        logOf(walker).calls(),
        (std::vector<std::string>{"volumeEnter:first", "volumeExit:first", "volumeEnter:second",
                                  "volumeEnter:third", "volumeStay:second"}));
}
