/*
 * Checks the easing curves and the tweens that run on a world's frames. Most tests start a tween,
 * step a counted number of frames and compare the object's transform or the messages a Listener
 * collected. A frame is a sixtieth of a second, so durations turn into exact frame counts, and
 * several checks sit right at the frame where a tween should finish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using engine::Ease;
using engine::GameObject;
using engine::Space;
using engine::TweenOptions;
using engine::Vec3;
using engine::World;
namespace tween = engine::tween;

namespace {

// Collects what tweens report. The tween options name their callbacks by string, so those strings
// must match the names registered in describe.
class Listener : public engine::Behaviour<Listener> {
  public:
    static constexpr const char* kClassName = "Listener";
    std::vector<float> values;
    std::vector<std::string> completions;
    void OnUpdateTween(float v) { values.push_back(v); }
    void done(std::string what) { completions.push_back(what); }
    static void describe(engine::ClassTable<Listener>& t) {
        t.message("OnUpdateTween", &Listener::OnUpdateTween);
        t.message("done", &Listener::done);
    }
};

}  // namespace

TEST(Easing, CurvesHaveTheirShape) {
    struct Case {
        Ease curve;
        float t;
        float expected;
    };
    // OutExpo at one half is 1 - 2^-5, or 0.96875. At 1 the bare formula 1 - 2^-10 gives about
    // 0.999, which the tolerance rejects, so the curve must land exactly on its end value.
    for (Case c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::OutExpo, 0, 0},
                   Case{Ease::OutExpo, 0.5f, 1 - 1 / 32.0f}, Case{Ease::OutExpo, 1, 1},
                   Case{Ease::OutBack, 0, 0}, Case{Ease::OutBack, 1, 1}, Case{Ease::InBack, 0, 0},
                   Case{Ease::InBack, 1, 1}}) {
        EXPECT_NEAR(engine::ease(c.curve, c.t), c.expected, 1e-6)
            << static_cast<int>(c.curve) << " at " << c.t;
    }
    EXPECT_GT(engine::ease(Ease::OutBack, 0.6f), 1.0f);  // overshoots
    EXPECT_LT(engine::ease(Ease::InBack, 0.3f), 0.0f);   // pulls back first
}

TEST(Tweens, MoveWithDelayAndCompletionCallback) {
    World world;
    GameObject& board = world.create("board");
    board.transform().setLocalPosition({0, -500, 0});
    GameObject& main = world.create("Main");
    Listener& listener = main.addComponent<Listener>();
    // The board moves, but the completion message goes to Main with "board" as its argument, which
    // lets one receiver tell several tweens apart.
    tween::moveTo(board, {0, 0, 0},
                  {.duration = 1.0f,
                   .delay = 1.2f,
                   .ease = Ease::OutBack,
                   .space = Space::Local,
                   .callbackTarget = &main,
                   .onComplete = "done",
                   .completeArgument = "board"});
    world.step(72);  // 1.2 s: the delay has just passed
    EXPECT_EQ(board.transform().localPosition().y, -500);
    // The move needs 72 frames of delay and 60 of motion, 132 in all. After 131 nothing may be
    // reported yet; the next frame both places the board and sends the message.
    world.step(59);
    EXPECT_TRUE(listener.completions.empty());
    world.step(1);
    EXPECT_EQ(board.transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(listener.completions, std::vector<std::string>{"board"});
}

TEST(Tweens, ValueTweensAreLinearAndReportEveryUpdate) {
    World world;
    GameObject& fade = world.create("fade");
    Listener& listener = fade.addComponent<Listener>();
    // No duration is given, so the default of one second applies, and no callback target, so the
    // messages go to `fade` itself.
    tween::valueTo(fade, 1, 0, {.onUpdate = "OnUpdateTween", .onComplete = "done"});
    // One frame more than the 60 the tween needs shows that updates stop once it has finished. The
    // 30th value is 1 - 30/60 = 0.5.
    world.step(61);
    ASSERT_EQ(listener.values.size(), 60u);
    EXPECT_NEAR(listener.values[29], 0.5f, 1e-4);
    EXPECT_EQ(listener.values.back(), 0.0f);
    EXPECT_EQ(listener.completions.size(), 1u);
}

TEST(Tweens, GameTimeTweensStopAtScaleZeroUnlessTheyIgnoreIt) {
    World world;
    GameObject& a = world.create("a");
    GameObject& b = world.create("b");
    tween::moveTo(a, {10, 0, 0}, {.duration = 0.5f});
    tween::moveTo(b, {10, 0, 0}, {.duration = 0.5f, .ignoreTimeScale = true});
    // The scale is set after both tweens were made but before a frame has run, so neither has
    // moved yet. Sixty frames are twice what the half-second tweens need.
    world.time().setTimeScale(0);
    world.step(60);
    EXPECT_EQ(a.transform().position().x, 0);
    EXPECT_EQ(b.transform().position().x, 10);
}

TEST(Tweens, ANewerTweenOfTheSamePropertyTakesOver) {
    World world;
    GameObject& platform = world.create("platform");
    GameObject& main = world.create("Main");
    Listener& listener = main.addComponent<Listener>();
    tween::moveTo(platform, {10, 0, 0},
                  {.duration = 0.2f,
                   .callbackTarget = &main,
                   .onComplete = "done",
                   .completeArgument = "first"});
    // Three of the first tween's twelve frames pass, so it is still under way when the second one
    // starts.
    world.step(3);
    tween::moveTo(platform, {-4, 0, 0},
                  {.duration = 0.2f,
                   .callbackTarget = &main,
                   .onComplete = "done",
                   .completeArgument = "second"});
    // Thirty frames would be enough for both tweens to finish, so a first tween still running
    // would show up in the completions.
    world.step(30);
    EXPECT_EQ(platform.transform().position().x, -4);
    EXPECT_EQ(listener.completions, std::vector<std::string>{"second"});
}

TEST(Tweens, RotationTakesTheShortWayAndKeepsAHalfTurn) {
    struct Case {
        float start;
        float target;
        float midway;  // z read halfway through a linear turn
        float end;
    };
    // From 350 to 10 the turn is +20 through 0, not -340. From 0 to -180 the sign of the half turn
    // is kept: midway is -90, read as 270. From 90 to -270 is a full turn, which shortens to no
    // motion at all.
    for (Case c : {Case{0, -180, 270, 180}, Case{350, 10, 0, 10}, Case{10, 350, 0, 350},
                   Case{180, 0, 90, 0}, Case{90, -270, 90, 90}}) {
        World world;
        GameObject& level = world.create("world");
        level.transform().setEulerAngles({0, 0, c.start});
        tween::rotateZTo(level, c.target, {.duration = 1.0f, .ease = Ease::Linear});
        world.step(30);  // a tween made between frames advances from the next frame on
        // Wraps the difference into -180 to 180, so that angles on either side of zero compare as
        // close. A reading of 359.9 against 0 gives 899.9, then 179.9, then -0.1.
        const float off =
            std::fmod(level.transform().eulerAngles().z - c.midway + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(off, 0, 1e-3) << c.start << " -> " << c.target;
        world.step(30);
        EXPECT_NEAR(level.transform().eulerAngles().z, c.end, 1e-3)
            << c.start << " -> " << c.target;
    }
}

TEST(Tweens, EndWithTheirObject) {
    World world;
    GameObject& a = world.create("a");
    tween::scaleTo(a, {2, 2, 1}, {.duration = 0.5f});
    EXPECT_TRUE(tween::isTweening(a));
    a.destroy();
    // The count is read after two frames, so the test does not require the tween to vanish at the
    // moment of destroy().
    world.step(2);
    EXPECT_EQ(engine::TweenSystem::of(world).count(), 0u);
}
