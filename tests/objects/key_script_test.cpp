/*
 * Runs the shipped spinning key in a small physics scene and checks its turning and its pickup.
 * The fixture places the key, a sensor standing for the hero and a step counter, and each test
 * then moves the sensor and lets time pass. Turning is measured against counted physics steps, not
 * against time. Pickup is read from the key's flag, its position and the sounds played.
 */
#include "objects/KeyScript.h"

#include <gtest/gtest.h>

#include "objects/ObjectScene.h"
#include "state/GameData.h"

using namespace objects_test;

namespace {

// Counts the physics steps, to compare the key's turn with.
class StepCounter : public engine::Behaviour<StepCounter> {
  public:
    static constexpr const char* kClassName = "StepCounter";
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

// The shipped spinning key at (0, 0.5); the hero's sensor waits far away.
class SpinningKeyScene : public testing::Test, public ObjectScene {
  protected:
    // The members are built before this step, so the counter and the key share every physics step
    // from the first one on.
    SpinningKeyScene() { g.world.step(); }

    // The key picture's turn equals `degrees` about its own vertical axis.
    bool turnedBy(float degrees) const {
        const engine::Quat expected = engine::Transform::fromEuler({0, degrees, 0});
        const engine::Quat actual = model.transform().localRotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so the limit allows about half
        // a degree, and a single missed step of five degrees fails.
        return std::abs(glm::dot(expected, actual)) > 1 - 1e-5f;
    }

    GameObject& key = place("prefabs/objects/KeyScript.json", {0, 0.5f});
    KeyScript& spinner = *key.getComponent<KeyScript>();
    GameObject& model = *key.findChild("key");
    GameObject& hero = sensor({-10, 0.5f});
    StepCounter& counter = g.world.create("counter").addComponent<StepCounter>();
};

class SpinningKeyRate : public SpinningKeyScene, public testing::WithParamInterface<double> {};

}  // namespace

TEST_P(SpinningKeyRate, TurnsFiveDegreesEveryPhysicsStepWhateverTheFrameRate) {
    // Frame count times frame length is one second in each case, for example 30 frames of 1/30 s.
    g.world.step(static_cast<int>(std::lround(1.0 / GetParam())), GetParam());
    EXPECT_GE(counter.steps, 49);
    EXPECT_TRUE(turnedBy(KeyScript::kTurnPerStep * static_cast<float>(counter.steps)))
        << counter.steps << " steps";
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SpinningKeyRate,
                         testing::Values(1.0 / 30, 1.0 / 60, 1.0 / 144));

TEST_F(SpinningKeyScene, TheHeroMustStandWithinHalfAUnitToPickItUpOnce) {
    moveTo(hero, {0.6f, 0.5f});  // overlapping its trigger, but too far to the side
    seconds(0.2);
    EXPECT_FALSE(spinner.isOver);
    EXPECT_EQ(timesPlayed("getKey"), 0);
    EXPECT_EQ(position2(key), Vec2(0, 0.5f));

    moveTo(hero, {-0.45f, 0.5f});
    seconds(0.05);
    EXPECT_TRUE(spinner.isOver);
    EXPECT_EQ(timesPlayed("getKey"), 1);
    EXPECT_EQ(key.transform().position(), KeyScript::kParkedAt);

    moveTo(hero, {0, 100});  // even standing at it where it is parked
    seconds(0.2);
    EXPECT_EQ(timesPlayed("getKey"), 1);
    EXPECT_EQ(GameData::getInstance().itemCarry, 0);  // it counts nothing
}

TEST_F(SpinningKeyScene, ParkedItStaysInTheSceneAndKeepsTurning) {
    moveTo(hero, {0, 0.5f});
    seconds(0.05);
    ASSERT_TRUE(spinner.isOver);
    const engine::Quat parked = model.transform().localRotation();
    seconds(0.1);
    EXPECT_EQ(g.world.find("spinKey"), &key);
    // One step of five degrees already gives cos(2.5°), about 0.99905, which is below the limit of
    // 0.9999.
    EXPECT_LT(std::abs(glm::dot(parked, model.transform().localRotation())), 1 - 1e-4f);
}

TEST_F(SpinningKeyScene, NothingButTheHerosSensorPicksItUp) {
    sensor({0, 0.5f}, "enemy");
    seconds(0.2);
    EXPECT_FALSE(spinner.isOver);
    EXPECT_EQ(timesPlayed("getKey"), 0);
}
