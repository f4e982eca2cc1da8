/*
 * Casts rays at boxes of known size and place and compares the hits with distances worked out by
 * hand. Most tests share a row of boxes in which layer, order of creation and distance all
 * disagree, so a result sorted or filtered by the wrong one shows up. Hits are compared by object
 * name. The remaining tests use a floor and a falling box to pin down how the direction is scaled
 * and which pose a ray sees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/PhysicsScene.h"

using engine::GameObject;
using engine::RayHit2D;
using physics_test::addBox;
using physics_test::BodyType;
using physics_test::PhysicsWorld;
using physics_test::Vec2;

namespace {

// Unit boxes along the x axis at x = 2, 4, 6 and 8 on layers 1, 0, 3 and 2, made out of order;
// the one at 6 is a trigger.
struct Row {
    PhysicsWorld scene;
    Row() {
        // Made in the order 6, 2, 8, 4, so a list sorted from near to far can't come from the
        // order of creation.
        for (auto [x, layer] :
             {std::pair{6, 3}, std::pair{2, 1}, std::pair{8, 2}, std::pair{4, 0}}) {
            GameObject& box = addBox(scene.world, "box" + std::to_string(x),
                                     {static_cast<float>(x), 0}, {1, 1}, std::nullopt);
            box.setLayer(layer);
            // A trigger still counts as a hit: the tests below expect box6 among the results.
            box.getComponent<engine::Collider2D>()->setTrigger(x == 6);
        }
        scene.steps(1);
    }
    std::vector<std::string> names(const std::vector<RayHit2D>& hits) const {
        std::vector<std::string> out;
        for (const RayHit2D& hit : hits) {
            out.push_back(hit.gameObject->name());
        }
        return out;
    }
};

}  // namespace

TEST(Rays, AllHitsComeNearestFirstWithinTheLayerMask) {
    Row row;
    struct Case {
        Vec2 origin;
        Vec2 direction;
        float length;
        std::uint32_t mask;
        std::vector<std::string> expected;
    };
    // The boxes' near faces, seen from the origin, are at 1.5, 3.5, 5.5 and 7.5. A length of 3.4
    // therefore stops 0.1 short of box4. Mask 11 is 8 + 2 + 1, which leaves out layer 2 and so
    // box8. The ray at y = 2 passes above the boxes, whose tops are at 0.5, and a zero direction
    // from outside the boxes meets nothing.
    for (const Case& c : {
             Case{{0, 0},
                  {1, 0},
                  20,
                  engine::Physics2D::kAllLayers,
                  {"box2", "box4", "box6", "box8"}},
             Case{{0, 0}, {1, 0}, 20, 11, {"box2", "box4", "box6"}},  // layers 0, 1 and 3
             Case{{0, 0}, {1, 0}, 20, 1u << 2, {"box8"}},
             Case{{0, 0}, {1, 0}, 3.4f, engine::Physics2D::kAllLayers, {"box2"}},
             Case{{10, 0},
                  {-5, 0},
                  20,
                  engine::Physics2D::kAllLayers,
                  {"box8", "box6", "box4", "box2"}},
             Case{{0, 2}, {1, 0}, 20, engine::Physics2D::kAllLayers, {}},
             Case{{0, 0}, {0, 0}, 20, engine::Physics2D::kAllLayers, {}},
         }) {
        EXPECT_EQ(row.names(row.scene.physics.raycastAll(c.origin, c.direction, c.length, c.mask)),
                  c.expected)
            << "from (" << c.origin.x << ", " << c.origin.y << ") mask " << c.mask;
    }
}

TEST(Rays, AHitTellsWhereAndHowFar) {
    Row row;
    // At y = 0.25 the ray is off the boxes' centre line but within their half height of 0.5, so a
    // hit point that merely copied the box's centre would be noticed.
    const std::vector<RayHit2D> hits = row.scene.physics.raycastAll({0, 0.25f}, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-5);
    EXPECT_NEAR(hits[0].point.y, 0.25f, 1e-5);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-5);
    EXPECT_EQ(hits[0].collider, hits[0].gameObject->getComponent<engine::Collider2D>());
    EXPECT_NEAR(hits[3].distance, 7.5f, 1e-5);

    // Layer 0 holds box4 alone, so the nearer box2 must be passed over rather than end the search;
    // box4's near face is at 4 - 0.5 = 3.5.
    const auto nearest = row.scene.physics.raycast({0, 0.25f}, {1, 0}, 20, 1u << 0);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->gameObject->name(), "box4");
    EXPECT_NEAR(nearest->distance, 3.5f, 1e-5);
}

TEST(Rays, TheDirectionIsMadeUnitLength) {
    PhysicsWorld scene;
    // A floor whose top is at y = -1: a ray along (1.3, -1) of length 1 reaches y = -0.61 and
    // misses it; of length 1.7 it reaches y = -1.04 and meets it.
    addBox(scene.world, "floor", {0, -1.5f}, {10, 1}, std::nullopt);
    scene.steps(1);
    EXPECT_FALSE(scene.physics.raycast({0, 0}, {1.3f, -1}, 1).has_value());
    const auto hit = scene.physics.raycast({0, 0}, {1.3f, -1}, 1.7f);
    ASSERT_TRUE(hit.has_value());
    // The distance is in world units, not multiples of the direction given: the root of 1.69 + 1
    // is about 1.64, just within the length of 1.7.
    EXPECT_NEAR(hit->distance, std::sqrt(1.3f * 1.3f + 1.0f), 1e-4);
}

// The start (2.2, 0.1) lies within box2, which spans 1.5 to 2.5 in x. With no face crossed on the
// way in, the hit reports the start itself as its point and the reversed ray direction as its
// normal.
TEST(Rays, ARayStartingInsideAColliderMeetsItAtDistanceZero) {
    Row row;
    const auto inside = row.scene.physics.raycast({2.2f, 0.1f}, {1, 0}, 20);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->gameObject->name(), "box2");
    EXPECT_EQ(inside->distance, 0);
    EXPECT_EQ(inside->point, Vec2(2.2f, 0.1f));
    EXPECT_EQ(inside->normal, Vec2(-1, 0));

    // The ray ends at x = 2.2 + 2.5 = 4.7, past box4's near face at 3.5 and short of box6's at
    // 5.5.
    const std::vector<RayHit2D> all = row.scene.physics.raycastAll({2.2f, 0.1f}, {1, 0}, 2.5f);
    EXPECT_EQ(row.names(all), (std::vector<std::string>{"box2", "box4"}));

    EXPECT_EQ(row.names(row.scene.physics.raycastAll({2.2f, 0.1f}, {1, 0}, 0)),
              std::vector<std::string>{"box2"})
        << "a ray of no length still meets what it starts in";
    const auto masked = row.scene.physics.raycast({2.2f, 0.1f}, {1, 0}, 20, 1u << 0);
    ASSERT_TRUE(masked.has_value());
    EXPECT_EQ(masked->gameObject->name(), "box4") << "the mask applies to the one it starts in";
    // From 2.2 to box4's near face at 3.5.
    EXPECT_NEAR(masked->distance, 1.3f, 1e-5);
}

TEST(Rays, RaysSeeDynamicBodiesWhereTheLastStepLeftThem) {
    PhysicsWorld scene;
    GameObject& ball = addBox(scene.world, "ball", {0, 10}, {1, 1}, BodyType::Dynamic);
    scene.steps(30);
    const float y = ball.transform().position().y;
    // Cast upwards from far below, so it meets the box's underside, half a unit under its centre.
    // A ray that still saw the starting pose would hit at 9.5.
    const auto hit = scene.physics.raycast({0, -20}, {0, 1}, 40);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, y - 0.5f, 1e-4);
}
