#include <gtest/gtest.h>

#include <cmath>

#include "physics/PhysicsScene.h"

using engine::GameObject;
using physics_test::addBox;
using physics_test::bodyOf;
using physics_test::BodyType;
using physics_test::PhysicsWorld;
using physics_test::position2;
using physics_test::Vec2;
using physics_test::Vec3;

namespace {

// Turns and moves its object steadily every frame for a while, as a tween would.
class Mover : public engine::Behaviour<Mover> {
  public:
    static constexpr const char* kClassName = "Mover";
    float degreesPerSecond = 0;
    Vec3 unitsPerSecond{0};
    float secondsLeft = 0;

    void update() override {
        const float dt = std::min(world().time().deltaTime(), secondsLeft);
        secondsLeft -= dt;
        transform().rotate({0, 0, degreesPerSecond * dt}, engine::Space::World);
        transform().translate(unitsPerSecond * dt, engine::Space::World);
    }
};

// A level root with a floor under it (top at y = 0 in the level's space, from x = -4 to 4) and
// a crate resting on the floor at x = 2. Both have friction 1, enough to carry the crate through
// the starts and stops below without sliding.
struct Level {
    PhysicsWorld scene;
    GameObject& root = scene.world.create("world");
    GameObject& floor = addBox(scene.world, "floor", {0, -0.25f}, {8, 0.5f}, std::nullopt, &root);
    GameObject& crate = addBox(scene.world, "crate", {2, 0.6f}, {1, 1}, BodyType::Dynamic);

    Level() {
        floor.getComponent<engine::Collider2D>()->setFriction(1);
        crate.getComponent<engine::Collider2D>()->setFriction(1);
        scene.steps(60);
    }

    // The crate's place in the floor's space.
    Vec2 crateOnFloor() const {
        return Vec2(floor.transform().inverseTransformPoint(crate.transform().position()));
    }
};

}  // namespace

TEST(Carrying, ATurningParentCarriesItsCollidersAndWhatRestsOnThem) {
    // 12 degrees and 1 unit to the right over one second. Without being carried, the crate
    // would stay behind by a unit. The floor starts and stops at once, faster than friction can
    // follow, so the crate slips a few hundredths; with frames of 1/60 s a step sees the moves
    // of one or two frames, so the floor's speed also jumps between 0.83 and 1.67 units per
    // second, and the crate slips a little at each jump.
    struct Case {
        double frameSeconds;
        float slip;  // allowed, in units along the floor
    };
    for (const Case& c : {Case{0.02, 0.05f}, Case{1.0 / 60, 0.15f}}) {
        Level level;
        const Vec2 resting = level.crateOnFloor();
        ASSERT_NEAR(resting.y, 0.25f + 0.515f, 0.01) << "settled on the floor";
        Mover& mover = level.root.addComponent<Mover>();
        mover.degreesPerSecond = 12;
        mover.unitsPerSecond = {1, 0, 0};
        mover.secondsLeft = 1;
        level.scene.world.step(static_cast<int>(1.5 / c.frameSeconds), c.frameSeconds);

        const double frame = c.frameSeconds;
        EXPECT_NEAR(level.root.transform().eulerAngles().z, 12, 1e-3) << frame;
        const Vec3 onTop = level.floor.transform().transformPoint({-3, 0.25f, 0});
        const auto hit = level.scene.physics.raycast(Vec2(onTop) + Vec2(0, 1), {0, -1}, 3);
        ASSERT_TRUE(hit.has_value()) << frame;
        EXPECT_NEAR(hit->distance, 1, 1e-3) << frame << ": the floor's collider moved with it";
        const Vec2 carried = level.crateOnFloor();
        EXPECT_NEAR(carried.x, resting.x, c.slip) << frame << ": friction took the crate along";
        EXPECT_NEAR(carried.y, resting.y, 0.02) << frame;
        EXPECT_NEAR(level.crate.transform().eulerAngles().z, 12, 0.5) << frame << ": it tilted";
        EXPECT_NEAR(glm::length(bodyOf(level.crate).velocity()), 0, 0.05) << frame << ": stopped";
    }
}

TEST(Carrying, StaticAndKinematicChildrenTurnWithTheirParentEveryStep) {
    for (std::optional<BodyType> type :
         {std::optional<BodyType>(), std::optional(BodyType::Kinematic),
          std::optional(BodyType::Static)}) {
        const char* name = type ? engine::Rigidbody2D::bodyTypeName(*type) : "collider only";
        PhysicsWorld scene;
        GameObject& root = scene.world.create("world");
        GameObject& enemy = addBox(scene.world, "enemy", {3, 0}, {1, 1}, type, &root);
        scene.steps(1);
        for (int step = 1; step <= 18; ++step) {
            root.transform().setEulerAngles({0, 0, 5.0f * step});
            scene.steps(1);
            const Vec2 place = position2(enemy);
            EXPECT_NEAR(place.x, 3 * std::cos(glm::radians(5.0f * step)), 1e-4) << name;
            EXPECT_NEAR(place.y, 3 * std::sin(glm::radians(5.0f * step)), 1e-4) << name;
            const auto hit = scene.physics.raycast(place * 2.0f, -place, 10);
            ASSERT_TRUE(hit.has_value()) << name << " step " << step;
            EXPECT_NEAR(hit->distance, glm::length(place) - 0.5f, 1e-3) << name << " " << step;
        }
    }
}

TEST(Carrying, AFarJumpMovesTheColliderWithoutFlingingWhatRestsOnIt) {
    Level level;
    level.root.transform().setPosition({0, 5, 0});  // far more than one step can carry
    level.scene.steps(1);
    const auto hit = level.scene.physics.raycast({-3, 10}, {0, -1}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 5, 0.02) << "the floor is there at once";
    EXPECT_LT(glm::length(bodyOf(level.crate).velocity()), 1) << "the crate was not thrown";
}
