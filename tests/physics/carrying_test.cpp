/*
 * Moves supports by code and checks that whatever rests on them keeps its place relative to them.
 * A test lets the riders settle first, notes where they stand, moves the support or its parent
 * through its transform, and compares again after more steps. Carrying is told apart from pushing
 * by watching the rider's velocity and its contact exits. Riders are mostly not children of the
 * support, so contact alone has to take them along; the cases with a child check that the
 * hierarchy moves it the right distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tween.h"
#include "physics/PhysicsScene.h"

using engine::GameObject;
using physics_test::addBox;
using physics_test::bodyOf;
using physics_test::BodyType;
using physics_test::ContactLog;
using physics_test::PhysicsWorld;
using physics_test::position2;
using physics_test::Vec2;
using physics_test::Vec3;

namespace {

// Turns and moves its object steadily every frame for a while.
class Mover : public engine::Behaviour<Mover> {
  public:
    static constexpr const char* kClassName = "Mover";
    float degreesPerSecond = 0;
    Vec3 unitsPerSecond{0};
    float secondsLeft = 0;

    void update() override {
        // Capped by the time left, so the total turn and path come out the same for any frame
        // length. Once the time is used up dt is 0 and the object stays put.
        const float dt = std::min(world().time().deltaTime(), secondsLeft);
        secondsLeft -= dt;
        transform().rotate({0, 0, degreesPerSecond * dt}, engine::Space::World);
        // World space keeps the path straight along x although the object is turning.
        transform().translate(unitsPerSecond * dt, engine::Space::World);
    }
};

// A level root with a floor under it (top at y = 0 in the level's space, from x = -4 to 4) and
// a crate resting on the floor at x = 2.
struct Level {
    // Members are initialised in this order and each needs those above it: the world first, then
    // the root, then the floor under the root. The crate is deliberately not under the root.
    PhysicsWorld scene;
    GameObject& root = scene.world.create("world");
    GameObject& floor = addBox(scene.world, "floor", {0, -0.25f}, {8, 0.5f}, std::nullopt, &root);
    GameObject& crate = addBox(scene.world, "crate", {2, 0.6f}, {1, 1}, BodyType::Dynamic);
    // Added before the constructor runs any step, so the log holds the crate's contacts from the
    // first touch on.
    ContactLog& crateContacts = crate.addComponent<ContactLog>();

    // Gives the crate time to drop from 0.6 to its resting height of about 0.515 before a test
    // measures it.
    Level() { scene.steps(60); }

    // The crate's place in the floor's space.
    Vec2 crateOnFloor() const {
        // Undoing the floor's move and turn leaves the same value for a crate that rides along. At
        // rest y is about 0.515 + 0.25 = 0.765, as the floor's centre lies at -0.25.
        return Vec2(floor.transform().inverseTransformPoint(crate.transform().position()));
    }
};

}  // namespace

TEST(Carrying, ATurningParentCarriesItsCollidersAndWhatRestsOnThem) {
    // 12 degrees and 1 unit to the right over one second, moved every frame. Frames of 1/60 s
    // let some frames pass without a step, so that the moves between steps add up.
    for (double frameSeconds : {0.02, 1.0 / 60}) {
        Level level;
        const Vec2 resting = level.crateOnFloor();
        ASSERT_NEAR(resting.y, 0.25f + 0.515f, 0.01) << "settled on the floor";
        Mover& mover = level.root.addComponent<Mover>();
        mover.degreesPerSecond = 12;
        mover.unitsPerSecond = {1, 0, 0};
        mover.secondsLeft = 1;
        // Runs for about 1.5 s while the mover works for 1 s, so everything is still again when it
        // is measured.
        level.scene.world.step(static_cast<int>(1.5 / frameSeconds), frameSeconds);

        EXPECT_NEAR(level.root.transform().eulerAngles().z, 12, 1e-3) << frameSeconds;
        // A point on the floor's top surface near its left end, far from the crate, so that the
        // ray below meets the floor and not the crate.
        const Vec3 onTop = level.floor.transform().transformPoint({-3, 0.25f, 0});
        // Starts 1 above that point and goes straight down, so the distance is 1 even though the
        // floor is tilted.
        const auto hit = level.scene.physics.raycast(Vec2(onTop) + Vec2(0, 1), {0, -1}, 3);
        ASSERT_TRUE(hit.has_value()) << frameSeconds;
        EXPECT_NEAR(hit->distance, 1, 1e-3) << frameSeconds << ": the floor's collider followed";
        const Vec2 carried = level.crateOnFloor();
        EXPECT_NEAR(carried.x, resting.x, 0.01) << frameSeconds << ": the crate rode along";
        EXPECT_NEAR(carried.y, resting.y, 0.01) << frameSeconds;
        EXPECT_NEAR(level.crate.transform().eulerAngles().z, 12, 0.1) << frameSeconds;
        EXPECT_NEAR(glm::length(bodyOf(level.crate).velocity()), 0, 0.05) << frameSeconds;
        EXPECT_EQ(level.crateContacts.count("exit"), 0) << frameSeconds << ": it never left";
    }
}

TEST(Carrying, ATweenedPlatformTakesItsRiderAlongAndFlingsNothing) {
    // The switch platforms' moves: 0.2 s, ease-out exponential, so the first step alone goes
    // half the way.
    for (Vec3 target : {Vec3(0, 3, 0), Vec3(0, 1, 0), Vec3(3, 0, 0), Vec3(-2, -2, 0)}) {
        PhysicsWorld scene;
        GameObject& platform = addBox(scene.world, "platform", {0, 0}, {4, 0.5f}, std::nullopt);
        GameObject& hero = addBox(scene.world, "hero", {0.5f, 0.8f}, {0.8f, 1}, BodyType::Dynamic);
        bodyOf(hero).setFixedRotation(true);
        scene.world.step(60);
        const Vec2 onPlatform = position2(hero) - position2(platform);
        engine::tween::moveTo(platform, target, {.duration = 0.2f});
        float fastest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            scene.world.step();
            // The peak is taken every frame, because a fling could be over by the end. Moving 3
            // units in 0.2 s means 15 units per second on average, so a limit of 0.5 shows that
            // the platform's speed is not handed to the rider.
            fastest = std::max(fastest, glm::length(bodyOf(hero).velocity()));
        }
        const Vec2 now = position2(hero) - position2(platform);
        EXPECT_NEAR(now.x, onPlatform.x, 0.01) << target.x << ", " << target.y;
        EXPECT_NEAR(now.y, onPlatform.y, 0.01) << target.x << ", " << target.y;
        EXPECT_LT(fastest, 0.5f) << target.x << ", " << target.y << ": not flung";
    }
}

TEST(Carrying, RidersOfRidersComeAlongAndEachOnlyOnce) {
    PhysicsWorld scene;
    GameObject& root = scene.world.create("world");
    // Two floor tiles moving together, a box across both, and a box on top of that.
    addBox(scene.world, "left", {-1, -0.5f}, {2, 1}, std::nullopt, &root);
    addBox(scene.world, "right", {1, -0.5f}, {2, 1}, std::nullopt, &root);
    // Spans x = -0.5 to 0.5 and so rests on both tiles, which meet at x = 0.
    GameObject& lower = addBox(scene.world, "lower", {0, 0.6f}, {1, 1}, BodyType::Dynamic);
    // Touches only the lower box, so it can be carried only through that one.
    GameObject& upper = addBox(scene.world, "upper", {0, 1.8f}, {0.6f, 0.6f}, BodyType::Dynamic);
    scene.steps(60);
    const Vec2 lowerAt = position2(lower);
    const Vec2 upperAt = position2(upper);
    // Ends at 0.06 * 25 = 1.5. A box carried by each of the two tiles would end 3 further on.
    for (int step = 1; step <= 25; ++step) {
        root.transform().setPosition({0.06f * step, 0, 0});
        scene.steps(1);
    }
    scene.steps(10);
    EXPECT_NEAR(position2(lower).x, lowerAt.x + 1.5f, 0.01) << "carried once, not by each tile";
    EXPECT_NEAR(position2(upper).x, upperAt.x + 1.5f, 0.01);
    EXPECT_NEAR(position2(upper).y, upperAt.y, 0.01);
}

TEST(Carrying, ABodyUnderTheMovingObjectIsMovedByItsHierarchyAlone) {
    PhysicsWorld scene;
    GameObject& platform = addBox(scene.world, "platform", {0, 0}, {4, 0.5f}, std::nullopt);
    GameObject& rider =
        addBox(scene.world, "rider", {0, 0.75f}, {1, 1}, BodyType::Dynamic, &platform);
    scene.steps(30);
    const float x = position2(rider).x;
    for (int step = 1; step <= 10; ++step) {
        platform.transform().setPosition({0.1f * step, 0, 0});
        scene.steps(1);
    }
    // The parent moved 0.1 * 10 = 1. Carrying the rider on top of the hierarchy's own move would
    // make it 2.
    EXPECT_NEAR(position2(rider).x, x + 1, 0.01);
}

TEST(Carrying, ASupportTurnedFarInOneStepThrowsOffWhatStoodOnIt) {
    Level level;
    const Vec2 before = position2(level.crate);
    level.root.transform().setEulerAngles({0, 0, -45});  // the crate's end drops away
    level.scene.steps(1);
    // Carried, the crate would have gone round to (1.78, -1.05); it is left where it was.
    EXPECT_NEAR(position2(level.crate).x, before.x, 1e-3);
    // The crate has lost its support and may start to fall: one step of gravity is 9.81 * 0.02 *
    // 0.02, about 0.004, which fits the tolerance.
    EXPECT_NEAR(position2(level.crate).y, before.y, 0.01);
    const auto hit = level.scene.physics.raycast({-2, 4}, {0, -1}, 10);
    ASSERT_TRUE(hit.has_value());
    // After a turn of -45 degrees the floor's top runs along y = -x, which is 2 at x = -2.
    EXPECT_NEAR(hit->point.y, 2, 1e-3) << "the floor turned at once";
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
            // Starts at twice the enemy's distance from the root, 6, and looks back at the origin.
            // The box turns with the root, so its outer face stays square to the ray at 3.5 and
            // the distance is 6 - 3.5 = 2.5, or 3 - 0.5.
            const auto hit = scene.physics.raycast(place * 2.0f, -place, 10);
            ASSERT_TRUE(hit.has_value()) << name << " step " << step;
            EXPECT_NEAR(hit->distance, glm::length(place) - 0.5f, 1e-3) << name << " " << step;
        }
    }
}
