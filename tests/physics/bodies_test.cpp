/*
 * Drives bodies and colliders through whole fixed steps and compares the outcome with motion
 * worked out by hand. Each test builds its own PhysicsWorld, changes a body, collider or
 * transform, calls steps(), and reads the result from the object's transform, the body's velocity
 * or a raycast. A step lasts 0.02 s, so 50 of them make one second. Within a step the velocity
 * changes first and the position then uses the new velocity, which several expected numbers depend
 * on. The engine log is shared between tests, so the test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "physics/PhysicsScene.h"

using engine::GameObject;
using physics_test::addBox;
using physics_test::addGround;
using physics_test::bodyOf;
using physics_test::BodyType;
using physics_test::PhysicsWorld;
using physics_test::position2;
using physics_test::Vec2;
using physics_test::Vec3;

namespace {

// Box2D rounds polygons by 0.01 each and lets them sink by its slop of 0.005: a unit box rests
// with its centre this high above the ground's top.
constexpr float kRestHeight = 0.5f + 0.02f - 0.005f;

}  // namespace

TEST(Bodies, ABoxFallsAndComesToRestOnTheGround) {
    PhysicsWorld scene;
    addGround(scene.world);
    GameObject& box = addBox(scene.world, "box", {1, 4}, {1, 1}, BodyType::Dynamic);
    // addBox places objects at z = 0, so the depth is set here, before the first step, to show
    // that the 2D simulation writes back x and y without flattening z.
    box.transform().setPosition({1, 4, 2.5f});

    // Ten steps are 0.2 s of falling, which gives a speed of about 1.96 downwards, well past the
    // limit of 1.
    scene.steps(10);
    EXPECT_LT(box.transform().position().y, 4);
    EXPECT_LT(bodyOf(box).velocity().y, -1);

    scene.steps(140);
    EXPECT_NEAR(box.transform().position().y, kRestHeight, 0.01);
    EXPECT_NEAR(box.transform().position().x, 1, 1e-4);
    EXPECT_EQ(box.transform().position().z, 2.5f) << "the object's own depth stays";
    EXPECT_NEAR(glm::length(bodyOf(box).velocity()), 0, 1e-3);
    EXPECT_EQ(box.transform().eulerAngles().z, 0);
}

TEST(Bodies, AForceActsForOneStepAndAnImpulseAtOnce) {
    struct Case {
        const char* name;
        bool impulse;
        std::vector<Vec2> pushes;
        float velocityNow;        // right after the push, before any step
        float velocityAfterStep;  // and after one step of 0.02 s
    };
    // Mass 2: a force F changes the velocity by F / 2 * 0.02; an impulse J by J / 2.
    for (const Case& c : {Case{"force", false, {{100, 0}}, 0, 1},
                          Case{"two forces add up", false, {{100, 0}, {50, 0}}, 0, 1.5f},
                          Case{"impulse", true, {{100, 0}}, 50, 50}}) {
        PhysicsWorld scene;
        GameObject& ball = addBox(scene.world, "ball", {0, 0}, {1, 1}, BodyType::Dynamic);
        engine::Rigidbody2D& body = bodyOf(ball);
        body.setMass(2);
        body.setGravityScale(0);
        for (Vec2 push : c.pushes) {
            c.impulse ? body.addImpulse(push) : body.addForce(push);
        }
        // A force only waits for the next step, so the velocity is still 0 here, while the impulse
        // of 100 on mass 2 already shows as 50.
        EXPECT_FLOAT_EQ(body.velocity().x, c.velocityNow) << c.name;
        scene.steps(1);
        EXPECT_FLOAT_EQ(body.velocity().x, c.velocityAfterStep) << c.name;
        // The position moves with the velocity after the push, not the one before: 1 * 0.02 = 0.02
        // for the single force.
        EXPECT_FLOAT_EQ(position2(ball).x, c.velocityAfterStep * 0.02f) << c.name;
        // Forces must be dropped once a step has used them. If they were kept, the single force
        // would bring the velocity to 2 here.
        scene.steps(1);
        EXPECT_FLOAT_EQ(body.velocity().x, c.velocityAfterStep) << c.name << ": no second push";
    }
}

TEST(Bodies, LinearDragSlowsInProportionToSpeed) {
    for (float drag : {0.0f, 1.0f, 5.0f}) {
        PhysicsWorld scene;
        GameObject& puck = addBox(scene.world, "puck", {0, 0}, {1, 1}, BodyType::Dynamic);
        engine::Rigidbody2D& body = bodyOf(puck);
        body.setGravityScale(0);
        body.setLinearDrag(drag);
        body.setVelocity({10, 0});
        // With drag 5 one step turns 10 into 10 / 1.1, about 9.09; with drag 0 the speed must stay
        // exactly 10.
        scene.steps(1);
        // Box2D's damping: v / (1 + step * drag).
        EXPECT_FLOAT_EQ(body.velocity().x, 10 / (1 + 0.02f * drag)) << drag;
    }
}

TEST(Bodies, KinematicAndStaticBodiesDoNotFall) {
    struct Case {
        BodyType type;
        Vec2 velocityAsked;
        float xAfterOneSecond;
    };
    for (const Case& c :
         {Case{BodyType::Kinematic, {0, 0}, 3}, Case{BodyType::Static, {0, 0}, 3},
          Case{BodyType::Kinematic, {2, 0}, 5}, Case{BodyType::Static, {2, 0}, 3}}) {
        PhysicsWorld scene;
        GameObject& block = addBox(scene.world, "block", {3, 5}, {1, 1}, c.type);
        bodyOf(block).setVelocity(c.velocityAsked);
        // Fifty steps make the one second in the case table: the kinematic block goes from 3 to 3
        // + 2 * 1 = 5, while the static one ignores the velocity it was given.
        scene.steps(50);
        const char* type = engine::Rigidbody2D::bodyTypeName(c.type);
        EXPECT_FLOAT_EQ(block.transform().position().y, 5) << type;
        EXPECT_NEAR(block.transform().position().x, c.xAfterOneSecond, 1e-4) << type;
    }
}

TEST(Bodies, BodyTypesSwitchAtRunTime) {
    PhysicsWorld scene;
    GameObject& crate = addBox(scene.world, "crate", {0, 10}, {1, 1}, BodyType::Dynamic);
    engine::Rigidbody2D& body = bodyOf(crate);
    scene.steps(10);
    const float falling = crate.transform().position().y;
    EXPECT_LT(falling, 10);

    body.setBodyType(BodyType::Static);
    EXPECT_EQ(body.velocity(), Vec2(0));
    scene.steps(20);
    // Compared exactly, because a static body must not drift at all, not even by a rounding error.
    EXPECT_EQ(crate.transform().position().y, falling);

    body.setBodyType(BodyType::Kinematic);
    body.setVelocity({0, 1});
    scene.steps(50);
    // One second at 1 unit per second, with no gravity acting on a kinematic body.
    EXPECT_NEAR(crate.transform().position().y, falling + 1, 1e-4);

    body.setBodyType(BodyType::Dynamic);
    EXPECT_EQ(body.velocity(), Vec2(0, 1)) << "the velocity is kept";
    // In 0.6 s gravity takes about 5.9 off the upward speed of 1, so the crate has risen, turned
    // and dropped below its starting height.
    scene.steps(30);
    EXPECT_LT(crate.transform().position().y, falling + 1);
    EXPECT_LT(body.velocity().y, -1);
}

TEST(Bodies, AnObjectMovedByCodeTakesItsDynamicBodyAlong) {
    PhysicsWorld scene;
    GameObject& hero = addBox(scene.world, "hero", {0, 5}, {1, 1}, BodyType::Dynamic);
    scene.steps(10);
    const Vec2 velocity = bodyOf(hero).velocity();
    hero.transform().setPosition({7, 5, 0});
    hero.transform().setEulerAngles({0, 0, 30});
    scene.steps(1);
    EXPECT_NEAR(hero.transform().position().x, 7, 1e-5);
    // The step after the jump first adds gravity to the old falling speed and then moves the body.
    // After ten steps the speed is about -1.96, so it becomes -2.16 and the hero ends near 5 -
    // 0.043 = 4.957.
    EXPECT_NEAR(hero.transform().position().y, 5 + (velocity.y - 9.81f * 0.02f) * 0.02f, 1e-4)
        << "the jump keeps the falling speed";
    EXPECT_NEAR(hero.transform().eulerAngles().z, 30, 1e-3);
}

TEST(Bodies, ShapesFollowTheWorldScaleAndSettingsAtOnce) {
    PhysicsWorld scene;
    GameObject& parent = scene.world.create("parent");
    parent.transform().setLocalScale({2, 3, 1});
    GameObject& wall = addBox(scene.world, "wall", {10, 0}, {1, 1}, std::nullopt, &parent);
    scene.steps(1);
    // Casts along the x axis at the wall's near face. A miss gives -1, which none of the expected
    // distances can be mistaken for.
    auto hitDistance = [&] {
        const auto hit = scene.physics.raycast({0, 0}, {1, 0}, 20);
        return hit ? hit->distance : -1.0f;
    };
    // The centre is placed in world space at x = 10, and width 1 at scale 2 reaches 1 to each
    // side, so the face is at 9.
    EXPECT_NEAR(hitDistance(), 9, 1e-4) << "1 unit wide at scale 2";

    wall.getComponent<engine::BoxCollider2D>()->setSize({3, 1});
    // No step runs between the new size and this ray, so the shape must be up to date by the time
    // of the query: width 3 at scale 2 reaches 3 to each side, and 10 - 3 = 7.
    EXPECT_NEAR(hitDistance(), 7, 1e-4);

    parent.transform().setLocalScale({1, 1, 1});  // the wall moves to x = 5 and shrinks
    scene.steps(1);
    // The wall's local x is 10 / 2 = 5. At scale 1 that is also its world x, and half the width of
    // 3 leaves the face at 3.5.
    EXPECT_NEAR(hitDistance(), 3.5f, 1e-4);
}

TEST(Bodies, EveryColliderKindHoldsABoxUp) {
    struct Case {
        const char* kind;
        float restHeight;  // of the falling box's centre
    };
    // The heights add the support's top, half the box, the rounding and the slop. For the circle
    // the top is at 1 + 1 = 2, which makes 2 + 0.5 + 0.01 - 0.005 = 2.505.
    for (const Case& c :
         {Case{"circle", 2 + 0.5f + 0.01f - 0.005f}, Case{"polygon", 1 + kRestHeight},
          Case{"edge", 1 + 0.5f + 0.01f - 0.005f}, Case{"concave polygon", 1 + kRestHeight}}) {
        PhysicsWorld scene;
        GameObject& support = scene.world.create("support");
        // Held as a std::string so that the comparisons below look at the text and not at
        // pointers.
        const std::string kind = c.kind;
        if (kind == "circle") {
            support.transform().setPosition({0, 1, 0});
            support.addComponent<engine::CircleCollider2D>().setRadius(1);
        } else if (kind == "polygon") {
            support.addComponent<engine::PolygonCollider2D>().setPoints(
                {{-2, 0}, {2, 0}, {2, 1}, {-2, 1}});
        } else if (kind == "edge") {
            support.addComponent<engine::EdgeCollider2D>().setPoints({{-3, 1}, {0, 1}, {3, 1}});
        } else {
            // A U shape, wound clockwise: the box lands in its notch.
            support.addComponent<engine::PolygonCollider2D>().setPoints(
                {{-3, 3}, {-2, 3}, {-2, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {-3, 0}});
        }
        GameObject& box = addBox(scene.world, "box", {0, 4}, {1, 1}, BodyType::Dynamic);
        // On the circle the box balances on a single point, and without this it could tip and roll
        // off.
        bodyOf(box).setFixedRotation(true);
        scene.steps(200);
        EXPECT_NEAR(box.transform().position().y, c.restHeight, 0.01) << c.kind;
        EXPECT_NEAR(box.transform().position().x, 0, 0.01) << c.kind;
    }
}

TEST(Bodies, BadSettingsAreReportedAndLeaveNothingBroken) {
    engine::log().clear();
    PhysicsWorld scene;
    GameObject& crate = addBox(scene.world, "crate", {0, 0}, {1, 1}, BodyType::Dynamic);
    engine::Rigidbody2D& body = bodyOf(crate);
    const engine::ClassInfo& info = engine::Rigidbody2D::staticClassInfo();
    // Goes through the named setting, since the typed setter could not be handed an unknown body
    // type.
    info.setting("bodyType")->set(body, engine::Value("flying"));
    body.setMass(-1);
    // One bad side refuses the whole size: it stays (1, 1) and does not become (1, 1) on one axis
    // only.
    crate.getComponent<engine::BoxCollider2D>()->setSize({0, 1});
    GameObject& shard = scene.world.create("shard");
    shard.transform().setPosition({0, 10, 0});
    // Three points on one line enclose an area of 0.
    shard.addComponent<engine::PolygonCollider2D>().setPoints({{0, 0}, {1, 0}, {2, 0}});

    EXPECT_EQ(body.bodyType(), BodyType::Dynamic);
    EXPECT_EQ(body.mass(), 1);
    EXPECT_EQ(crate.getComponent<engine::BoxCollider2D>()->size(), Vec2(1, 1));
    for (const char* expected :
         {"Rigidbody2D on 'crate': bodyType 'flying' is not dynamic, kinematic or static; it "
          "stays dynamic",
          "Rigidbody2D on 'crate': mass -1 must be above 0; it stays 1",
          "BoxCollider2D on 'crate': size (0, 1) must be above 0 on both sides; it stays (1, 1)",
          "PolygonCollider2D on 'shard': points (3 of them) enclose no area the physics can hold; "
          "it takes no part in the physics until that changes"}) {
        EXPECT_TRUE(engine::log().contains(expected)) << expected;
    }
    // The ray runs from x = 5 to x = -1 along y = 10, straight through the place of the shard's
    // points, so a shape made from them would lie in its way.
    EXPECT_FALSE(scene.physics.raycast({5, 10}, {-1, 0}, 6).has_value())
        << "a polygon without area is left out";
    scene.steps(5);
    EXPECT_LT(crate.transform().position().y, 0) << "the crate still falls";
}

TEST(Bodies, GravityCanChangeAndWakesRestingBodies) {
    PhysicsWorld scene;
    EXPECT_EQ(scene.physics.gravity(), Vec2(0, -9.81f));
    addGround(scene.world);
    GameObject& box = addBox(scene.world, "box", {0, 1}, {1, 1}, BodyType::Dynamic);
    scene.steps(200);  // long enough for Box2D to put the resting box to sleep
    const float resting = box.transform().position().y;
    scene.physics.setGravity({0, 4});
    scene.steps(25);
    // Half a second at 4 units per second squared rises by 0.5. Stepping gives slightly more, 4 *
    // 0.02 * 0.02 * 325 = 0.52, which the tolerance allows for.
    EXPECT_NEAR(box.transform().position().y, resting + 0.5f * 4 * 0.5f * 0.5f, 0.05);
}
