/*
 * Checks what happens across frames: scene changes, the clock, coroutine routines and repeating
 * timers. Scenes are registered as build functions; loadSceneNow() switches at once, while
 * loadScene() only files a request that the frame's end carries out. The timing tests count frames
 * of 1/60 s, so step(60) is one second at scale 1. They set the time scale to zero to tell game
 * time from unscaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::World;
using test::Journal;
using test::Recorder;

namespace {

// Two scenes, "one" and "two" (also reachable as "TWO"), each with a Recorder object.
void registerScenes(World& world, Journal& journal) {
    // The build functions keep a reference to the journal and run at each load, so the journal has
    // to live as long as the world can load scenes.
    world.scenes().add("one", [&journal](World& w) { test::addRecorder(w, journal, "inOne"); });
    world.scenes().add("two", [&journal](World& w) { test::addRecorder(w, journal, "inTwo"); });
    world.scenes().alias("TWO", "two");
}

// Asks for a scene change from inside update and notes at once whether the old scene's object can
// still be found.
class SceneSwitcher : public engine::Behaviour<SceneSwitcher> {
  public:
    static constexpr const char* kClassName = "SceneSwitcher";
    std::string target;
    bool stillHereAfterRequest = false;
    void update() override {
        if (!target.empty()) {
            world().loadScene(target);
            stillHereAfterRequest = world().find("inOne") != nullptr;
            // Emptied so that the request is made once and not again in each later frame.
            target.clear();
        }
    }
};

}  // namespace

TEST(Scenes, LoadAtTheEndOfTheFrameAndReplaceTheOldObjects) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    registerScenes(world, journal);
    ASSERT_TRUE(world.loadSceneNow("one"));
    EXPECT_EQ(world.activeSceneName(), "one");

    GameObject& switcherObject = world.create("switcher");
    SceneSwitcher& switcher = switcherObject.addComponent<SceneSwitcher>();
    switcher.target = "TWO";
    world.step();

    EXPECT_TRUE(switcher.stillHereAfterRequest);
    EXPECT_EQ(world.activeSceneName(), "two");  // the alias reports the scene's own name
    EXPECT_EQ(world.find("inOne"), nullptr);
    EXPECT_NE(world.find("inTwo"), nullptr);
    // An object added by hand after the load belongs to the current scene too and goes with it.
    EXPECT_EQ(world.find("switcher"), nullptr);
    // Only the old scene's recorder was destroyed; the new one is alive in the same journal.
    EXPECT_EQ(test::only(journal, "destroy"), Journal{"inOne.destroy"});
}

TEST(Scenes, AnUnknownNameIsLoggedAndTheSceneStays) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    registerScenes(world, journal);
    world.loadSceneNow("one");
    // The log is shared by the whole program, so entries of earlier tests must go before the exact
    // count below can hold.
    engine::log().clear();

    // An unknown name does not throw; the outcome shows in the log and in the unchanged scene.
    world.loadScene("level99");
    world.step();
    EXPECT_EQ(world.activeSceneName(), "one");
    EXPECT_NE(world.find("inOne"), nullptr);
    ASSERT_EQ(engine::log().entries().size(), 1u);
    EXPECT_EQ(engine::log().entries()[0].level, engine::Log::Level::Error);
    EXPECT_NE(engine::log().entries()[0].text.find("level99"), std::string::npos);
}

TEST(Scenes, AFailedPreparationKeepsTheCurrentScene) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    registerScenes(world, journal);
    // A prepared scene has a stage that returns the build to run. Throwing there fails the load
    // while the old objects still exist, which is what lets the current scene stay.
    world.scenes().addPrepared("broken", []() -> engine::SceneBuild {
        throw std::runtime_error("broken.tmj:3:7: expected a number");
    });
    world.loadSceneNow("one");
    world.loadScene("broken");
    world.step();
    EXPECT_EQ(world.activeSceneName(), "one");
    EXPECT_NE(world.find("inOne"), nullptr);
    // The log was not cleared in this test, so only its newest entry is looked at.
    EXPECT_TRUE(engine::log().entries().back().text.find("broken.tmj:3:7") != std::string::npos);
}

TEST(Scenes, EverySuccessfulLoadIsCountedReloadsIncluded) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    registerScenes(world, journal);
    EXPECT_EQ(world.sceneLoadCount(), 0u);
    world.loadSceneNow("one");
    world.loadSceneNow("one");
    world.loadScene("TWO");
    world.step();
    // The reload of "one" counts as a load of its own, and the load through the alias counts once
    // the step has carried it out: 1 + 1 + 1 = 3.
    EXPECT_EQ(world.sceneLoadCount(), 3u);
    world.loadSceneNow("nowhere");
    EXPECT_EQ(world.sceneLoadCount(), 3u);
}

TEST(Scenes, PersistentObjectsSurviveLoads) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    registerScenes(world, journal);
    world.loadSceneNow("one");
    GameObject& holder = world.create("holder");
    GameObject& music = world.create("music", &holder);
    // Marking detaches the object from holder. As a child it would have been lost together with
    // holder at the next load.
    world.markPersistent(music);
    EXPECT_EQ(music.parent(), nullptr);  // persistence belongs to top-level objects

    world.loadSceneNow("two");
    // The address is compared, so it must be the same object and not one built anew.
    EXPECT_EQ(world.find("music"), &music);
    EXPECT_EQ(world.find("holder"), nullptr);
}

TEST(Time, ScaleZeroStopsGameTimeButNotUnscaledTime) {
    World world;
    world.step(60);
    EXPECT_NEAR(world.time().time(), 1.0, 1e-9);
    world.time().setTimeScale(0);
    world.step(60);
    EXPECT_NEAR(world.time().time(), 1.0, 1e-9);
    // The second 60 frames add a full second here and nothing to game time.
    EXPECT_NEAR(world.time().unscaledTime(), 2.0, 1e-9);
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
}

TEST(Time, ALongFrameIsClamped) {
    World world;
    // A single frame of five seconds, as after a long stall, must not reach the game as one huge
    // step.
    world.frame(5.0);
    EXPECT_NEAR(world.time().unscaledDeltaTime(), engine::Time::kMaxFrameTime, 1e-6);
}

TEST(Time, FixedStepsRunFiftyTimesASecond) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    test::addRecorder(world, journal, "a");
    world.step(60);
    // 60 frames make 1 s, and 1 s / 0.02 s = 50. The count is exact, so a sum of frame times
    // falling just short would show up as 49.
    EXPECT_EQ(test::only(journal, "fixed").size(), 50u);
}

namespace {

// Each routine notes the points it passes, so the contents of seen tell how far it got and which
// wait is still holding it.
class Waiter : public engine::Behaviour<Waiter> {
  public:
    static constexpr const char* kClassName = "Waiter";
    std::vector<std::string> seen;
    int ticks = 0;

    engine::Routine scaled() {
        seen.push_back("scaled begins");
        co_await engine::waitSeconds(1.0);
        seen.push_back("scaled resumed");
    }
    engine::Routine unscaled() {
        co_await engine::waitUnscaledSeconds(1.0);
        seen.push_back("unscaled resumed");
    }
    engine::Routine frames() {
        co_await engine::nextFrame();
        seen.push_back("next frame");
    }
    engine::Routine endOfFrame() {
        co_await engine::endOfFrame();
        seen.push_back("end of frame");
    }
    void tick() { ++ticks; }
    // The timers send "tick" by name, so the class table has to list it.
    static void describe(engine::ClassTable<Waiter>& t) { t.message("tick", &Waiter::tick); }
};

}  // namespace

TEST(Routines, RunAtOnceUpToTheFirstWaitThenResumeOnTime) {
    World world;
    Waiter& w = world.create("w").addComponent<Waiter>();
    w.startRoutine(w.scaled());
    EXPECT_EQ(w.seen, std::vector<std::string>{"scaled begins"});
    // 59 frames are 0.983 s, just short of the wait; the 60th frame completes the second.
    world.step(59);
    EXPECT_EQ(w.seen.size(), 1u);
    world.step(1);
    EXPECT_EQ(w.seen.back(), "scaled resumed");
}

TEST(Routines, ScaledWaitsStopAtScaleZeroAndUnscaledOnesDoNot) {
    World world;
    Waiter& w = world.create("w").addComponent<Waiter>();
    world.time().setTimeScale(0);
    w.startRoutine(w.scaled());
    w.startRoutine(w.unscaled());
    // Two seconds of unscaled time pass, twice the wait, while game time stands still.
    world.step(120);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"scaled begins", "unscaled resumed"}));
    world.time().setTimeScale(1);
    // The scaled wait lost nothing during the pause: its whole second was still to run, and these
    // 60 frames supply it.
    world.step(60);
    EXPECT_EQ(w.seen.back(), "scaled resumed");
}

TEST(Routines, ANextFrameWaitResumesInTheFollowingFrame) {
    World world;
    Waiter& w = world.create("w").addComponent<Waiter>();
    world.step();
    w.startRoutine(w.frames());  // between frames: the next frame is the one that resumes it
    EXPECT_TRUE(w.seen.empty());
    world.step();
    EXPECT_EQ(w.seen, std::vector<std::string>{"next frame"});
}

TEST(Routines, EndOfFrameWaitsResumeInTheSameFrame) {
    World world;
    Waiter& w = world.create("w").addComponent<Waiter>();
    w.startRoutine(w.endOfFrame());
    world.step();
    EXPECT_EQ(w.seen, std::vector<std::string>{"end of frame"});
}

TEST(Routines, StoppedOrOrphanedRoutinesNeverResume) {
    World world;
    Waiter& a = world.create("a").addComponent<Waiter>();
    Waiter& b = world.create("b").addComponent<Waiter>();
    Waiter& c = world.create("c").addComponent<Waiter>();
    // The id is kept for this routine alone, as the other two are ended through their objects.
    const engine::RoutineId id = a.startRoutine(a.scaled());
    b.startRoutine(b.scaled());
    c.startRoutine(c.scaled());
    a.stopRoutine(id);
    c.gameObject().setActive(false);  // deactivation stops an object's routines
    b.gameObject().destroy();
    // Two seconds, well past the one-second waits, so a routine that was still alive would have
    // resumed.
    world.step(120);
    EXPECT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(c.seen.size(), 1u);
    // This covers b as well, whose component is gone by now and cannot be read.
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST(Timers, RepeatOnGameTimeAndStopAtScaleZero) {
    World world;
    Waiter& w = world.create("w").addComponent<Waiter>();
    // The numbers are the first delay and the interval, both in seconds of game time.
    w.invokeRepeating(engine::Message("tick"), 0, 1);
    world.step();
    EXPECT_EQ(w.ticks, 1);  // a first delay of 0 ticks in the first frame
    world.step(60);
    EXPECT_EQ(w.ticks, 2);
    world.time().setTimeScale(0);
    world.step(300);
    EXPECT_EQ(w.ticks, 2);
    world.time().setTimeScale(1);
    // Frames at scale 1 now total 1 + 60 + 120 = 181, about 3.02 s, which holds the ticks near 0,
    // 1, 2 and 3 s. The 300 frames at scale zero are not made up for.
    world.step(120);
    EXPECT_EQ(w.ticks, 4);
    w.cancelInvokes();
    world.step(120);
    EXPECT_EQ(w.ticks, 4);
}
