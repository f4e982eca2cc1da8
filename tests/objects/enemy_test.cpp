#include "objects/OfficeEnemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "play/OfficeLinkDoor.h"
#include "support/GameWorld.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kHalfHeight = 0.45f;  // an enemy's box is 0.8 x 0.9
constexpr float kAuthoredScale = 1.5f;

// A world with 2D physics and level pieces placed by their centres. An enemy stands on ground
// whose top is at y = 0 when its centre is at y = 0.45.
class EnemyScene : public testing::Test {
  protected:
    EnemyScene() { OfficeLinkDoor::isopenadoor = false; }
    ~EnemyScene() override { OfficeLinkDoor::isopenadoor = false; }

    // Level geometry on layer 0, or a trap tile (layer 3, tagged "enemy", named "trap").
    GameObject& block(Vec2 centre, Vec2 size, const std::string& name = "floor") {
        GameObject& object = g.world.create(name);
        if (name == "trap") {
            object.setTag("enemy");
            object.setLayer(3);
        }
        object.transform().setPosition(Vec3(centre, 0));
        object.addComponent<engine::BoxCollider2D>().setSize(size);
        return object;
    }

    // An enemy built as a level builds it: its settings are in place before it wakes.
    OfficeEnemy& enemy(Vec2 centre, bool left, bool right) {
        g.world.beginBuild();
        GameObject& object = g.world.create("enemy");
        object.setTag("enemy");
        object.setLayer(2);
        object.transform().setPosition(Vec3(centre, 0));
        object.addComponent<engine::Rigidbody2D>().setFixedRotation(true);
        object.addComponent<engine::BoxCollider2D>().setSize({0.8f, 0.9f});
        GameObject& visual = g.world.create("enemyanim", &object);
        visual.transform().setLocalScale({kAuthoredScale, kAuthoredScale, 1});
        visual.addComponent<engine::Animator>();
        OfficeEnemy& made = object.addComponent<OfficeEnemy>();
        made.isMoveL = left;
        made.isMoveR = right;
        g.world.endBuild();
        return made;
    }

    void seconds(double s) { g.world.step(static_cast<int>(std::lround(s * 60))); }

    // Steps frame by frame until `done` holds, for at most `limit` seconds; false if it never
    // did.
    bool stepUntil(const std::function<bool()>& done, double limit) {
        for (int frame = 0; frame < std::lround(limit * 60); ++frame) {
            g.world.step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    test::GameWorld g;
    engine::Physics2D& physics = g.world.emplace<engine::Physics2D>(g.world);
};

Vec2 position2(const OfficeEnemy& e) {
    return Vec2(e.gameObject().transform().position());
}

float facing(const OfficeEnemy& e) {
    return e.gameObject().findChild("enemyanim")->transform().localScale().x;
}

bool walking(const OfficeEnemy& e) {
    return e.anim->getBool("walk");
}

}  // namespace

TEST_F(EnemyScene, WithNoDirectionSetItWalksRight) {
    block({0, -0.5f}, {40, 1});
    OfficeEnemy& e = enemy({0, kHalfHeight}, false, false);
    EXPECT_TRUE(e.isMoveR);
    EXPECT_FALSE(e.isMoveL);
    seconds(1);
    EXPECT_NEAR(position2(e).x, 3, 0.1f);  // 3 units a second
    EXPECT_NEAR(position2(e).y, kHalfHeight, 0.02f);
    EXPECT_FLOAT_EQ(facing(e), kAuthoredScale);
    EXPECT_TRUE(walking(e));
}

TEST_F(EnemyScene, TurnsAtAWallAfterAPause) {
    block({0, -0.5f}, {40, 1});
    block({-3.5f, 1}, {1, 2}, "wall");  // its face at x = -3
    OfficeEnemy& e = enemy({0, kHalfHeight}, true, false);
    seconds(0.1);
    EXPECT_FLOAT_EQ(facing(e), -kAuthoredScale);  // mirrored while walking left

    ASSERT_TRUE(stepUntil([&] { return e.ishit; }, 2));
    const float turnedAt = position2(e).x;
    EXPECT_LE(turnedAt - -3, 0.5f);
    EXPECT_GT(turnedAt - -3, 0.5f - 0.06f);  // no later than a frame's walk past 0.5
    EXPECT_FALSE(e.isMoveL);
    EXPECT_FALSE(walking(e));

    seconds(0.55);  // standing through the pause
    EXPECT_NEAR(position2(e).x, turnedAt, 1e-3f);
    EXPECT_FALSE(e.isMoveR);
    seconds(0.1);
    EXPECT_TRUE(e.isMoveR);
    EXPECT_FALSE(e.ishit);
    EXPECT_TRUE(walking(e));
    EXPECT_FLOAT_EQ(facing(e), kAuthoredScale);
    seconds(0.5);
    EXPECT_GT(position2(e).x, turnedAt + 1);
}

// An edge or a trap ahead turns the enemy back before it gets there: it never falls off, and
// never touches the trap, though there is floor beyond it.
// An edge or a trap ahead turns the enemy back before it gets there: it never falls off, and
// never touches the trap, though there is floor beyond it.
struct TurnBackCase {
    const char* label;
    bool trap;
    float leftmost;  // the enemy's centre never gets left of this
};

void PrintTo(const TurnBackCase& c, std::ostream* out) {
    *out << c.label;
}

class EnemyTurnsBack : public EnemyScene, public testing::WithParamInterface<TurnBackCase> {};

TEST_P(EnemyTurnsBack, BeforeTheEndOfItsGround) {
    const TurnBackCase& c = GetParam();
    block({3, -0.5f}, {8, 1});  // floor from x = -1 to 7
    if (c.trap) {
        block({-1.5f, -0.5f}, {1, 1}, "trap");  // a trap tile from -2 to -1
        block({-6, -0.5f}, {8, 1});             // and floor again beyond it
    } else {
        block({0, -10}, {40, 1});  // far below the platform
    }
    OfficeEnemy& e = enemy({2, kHalfHeight}, true, false);
    float leftmost = position2(e).x;
    bool turnedRight = false;
    for (int frame = 0; frame < 180; ++frame) {
        g.world.step();
        ASSERT_TRUE(e.gameObject().alive()) << "died at frame " << frame;
        leftmost = std::min(leftmost, position2(e).x);
        turnedRight = turnedRight || e.isMoveR;
    }
    EXPECT_TRUE(turnedRight);
    EXPECT_GT(leftmost, c.leftmost);
    EXPECT_NEAR(position2(e).y, kHalfHeight, 0.02f);
    EXPECT_FALSE(e.isDead);
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemyTurnsBack,
    testing::Values(
        // Its body never gets past the platform's end at x = -1.
        TurnBackCase{"Edge", false, -1 + 0.4f},
        // The diagonal ray meets the floor first and the trap beyond it once it reaches past
        // x = -1, 0.79 ahead: the farthest thing met decides, so it turns then.
        TurnBackCase{"Trap", true, -1 + 0.79f - 0.1f}),
    [](const testing::TestParamInfo<TurnBackCase>& row) { return std::string(row.param.label); });

TEST_F(EnemyScene, StandsWhenThereIsNoGroundOnEitherSide) {
    block({0, -0.5f}, {1, 1});  // a pillar no wider than the enemy's reach
    block({0, -10}, {40, 1});
    // Dropped onto the pillar, so that it has landed before it looks around.
    OfficeEnemy& e = enemy({0, 1.5f}, true, false);
    ASSERT_TRUE(stepUntil([&] { return e.ishit; }, 2));
    EXPECT_NEAR(position2(e).y, kHalfHeight, 0.02f);
    seconds(0.7);  // the turn is over, and no new one began
    EXPECT_FALSE(e.ishit);
    seconds(1);
    EXPECT_FALSE(e.isMoveL);
    EXPECT_FALSE(e.isMoveR);
    EXPECT_FALSE(e.ishit);
    EXPECT_TRUE(walking(e));
    EXPECT_NEAR(position2(e).x, 0, 1e-3f);

    e.setEnabled(false);  // as a door flip does
    e.setEnabled(true);
    EXPECT_TRUE(e.isMoveR);  // re-enabled, it sets off right
}

TEST_F(EnemyScene, FallsAndWalksOnTheWayItWentWhenItLands) {
    block({0, -0.5f}, {40, 1});
    GameObject& ledge = block({0, 2.5f}, {6, 1});  // top at y = 3
    OfficeEnemy& e = enemy({1, 3 + kHalfHeight}, true, false);
    seconds(0.2);
    ASSERT_TRUE(e.isMoveL);

    ledge.setActive(false);  // the platform is gone
    seconds(0.1);
    const float fallX = position2(e).x;
    EXPECT_FALSE(e.isMoveL);
    EXPECT_EQ(e.lastDir, -1);
    seconds(0.3);
    EXPECT_LT(position2(e).y, 3);
    EXPECT_FLOAT_EQ(position2(e).x, fallX);  // straight down, no walking in the air

    ASSERT_TRUE(stepUntil([&] { return e.isMoveL; }, 2));  // landed
    EXPECT_NEAR(position2(e).y, kHalfHeight, 0.1f);
    EXPECT_EQ(e.lastDir, 0);
    EXPECT_FLOAT_EQ(facing(e), -kAuthoredScale);
    seconds(0.5);
    EXPECT_LT(position2(e).x, fallX - 1);
}

TEST_F(EnemyScene, DiesOnATrapLeavingAnExplosionAbove) {
    GameObject& explode = g.world.create("explode");
    explode.addComponent<engine::ParticleBurst>();
    block({0, -0.5f}, {4, 1}, "trap");
    OfficeEnemy& e = enemy({0.5f, 2}, false, true);
    const engine::Ref<GameObject> enemyObject(&e.gameObject());

    ASSERT_TRUE(stepUntil([&] { return !enemyObject; }, 2));
    GameObject* copy = g.world.find("explodecopy");
    ASSERT_NE(copy, nullptr);
    const Vec3 at = copy->transform().position();
    EXPECT_NEAR(at.x, 0.5f, 1e-3f);
    EXPECT_NEAR(at.y, kHalfHeight + 1, 0.1f);  // one unit above where it touched the trap
    EXPECT_TRUE(copy->getComponent<engine::ParticleBurst>()->isPlaying());
    EXPECT_FALSE(explode.getComponent<engine::ParticleBurst>()->isPlaying());
}

TEST_F(EnemyScene, DiesOnlyOnce) {
    g.world.create("explode").addComponent<engine::ParticleBurst>();
    block({0, -0.5f}, {40, 1});
    OfficeEnemy& e = enemy({0, kHalfHeight}, false, true);
    e.die();
    e.die();
    EXPECT_TRUE(e.isDead);
    g.world.step();
    int copies = 0;
    for (std::size_t i = 0; i < g.world.rootCount(); ++i) {
        copies += g.world.root(i).name() == "explodecopy";
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(g.world.find("enemy"), nullptr);
}

TEST_F(EnemyScene, AnOpenDoorKeepsAStandingEnemyStillButNotAWalkingOne) {
    block({0, -0.5f}, {40, 1});
    OfficeLinkDoor::isopenadoor = true;
    OfficeEnemy& still = enemy({-5, kHalfHeight}, false, true);
    seconds(0.5);
    EXPECT_FALSE(still.canmove);
    EXPECT_NEAR(position2(still).x, -5, 1e-3f);

    OfficeLinkDoor::isopenadoor = false;
    seconds(0.2);
    OfficeEnemy& walker = enemy({5, kHalfHeight}, false, true);
    seconds(0.2);
    ASSERT_TRUE(walker.canmove);
    OfficeLinkDoor::isopenadoor = true;  // a flip begins: both walk on until switched off
    const float stillX = position2(still).x;
    const float walkerX = position2(walker).x;
    seconds(0.2);
    EXPECT_GT(position2(still).x, stillX + 0.3f);
    EXPECT_GT(position2(walker).x, walkerX + 0.3f);
}
