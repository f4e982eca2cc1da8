/*
 * Checks how linked doors find a partner, when they may be opened, and how opening one turns the
 * whole level until the partner stands upright. A test adds doors and enemies to a DoorScene,
 * calls finish(), puts the hero into a door with standAt() and sends the command with open();
 * seconds() then lets the flip run. Opening takes both the door's own canOpen and the flag of the
 * hero's sensor. The static isopenadoor is raised for the length of a flip and refuses further
 * commands.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/DoorScene.h"
#include "state/GameData.h"

using door_test::angleZ;
using door_test::DoorScene;
using door_test::position2;
using engine::Vec2;

namespace {

// Turned positions and angles come out of float arithmetic, so they match only to within a small
// margin.
constexpr float kNear = 1e-3f;

void expectAt(const engine::GameObject& object, Vec2 expected) {
    const Vec2 at = position2(object);
    EXPECT_NEAR(at.x, expected.x, kNear) << object.name();
    EXPECT_NEAR(at.y, expected.y, kNear) << object.name();
}

// Angles in [0, 360): 359.9995 and 0.0005 both count as upright.
void expectAngle(const engine::GameObject& object, float degrees) {
    // std::remainder picks the nearest whole turn, so the difference stays between -180 and 180.
    const float difference = std::remainder(angleZ(object) - degrees, 360.0f);
    EXPECT_NEAR(difference, 0, kNear) << object.name() << " reads " << angleZ(object);
}

// Opening writes the door's number to this parameter, and it reads -1 once the door has opened.
int typeOf(const OfficeLinkDoor& door) {
    return door.animator->getInteger("type");
}

engine::Rigidbody2D::BodyType bodyTypeOf(const OfficeEnemy& enemy) {
    return enemy.gameObject().getComponent<engine::Rigidbody2D>()->bodyType();
}

long countOf(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

}  // namespace

TEST(LinkDoorPairing, EachDoorTakesTheFirstOtherDoorWithItsNumber) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 3);
    OfficeLinkDoor& b = s.door("b", {4, 0}, 0, 3);
    OfficeLinkDoor& c = s.door("c", {8, 0}, 0, 3);
    OfficeLinkDoor& lone = s.door("lone", {12, 0}, 0, 4);
    OfficeLinkDoor& exit = s.door("exit", {16, 0}, 0, 0);
    s.finish();

    // The search follows the order of creation and skips the door itself. Links need not be
    // mutual: a and b point at each other, while c points at a and no door points at c.
    EXPECT_EQ(a.linkedDoor.get(), &b.gameObject());
    EXPECT_EQ(b.linkedDoor.get(), &a.gameObject());
    EXPECT_EQ(c.linkedDoor.get(), &a.gameObject());  // the third links to the first found
    EXPECT_FALSE(lone.linkedDoor);
    EXPECT_FALSE(exit.linkedDoor);
    EXPECT_EQ(a.world.get(), s.world);
    EXPECT_EQ(a.inWorld.get(), s.levelParent);
    EXPECT_EQ(a.Charactor.get(), s.charactor);
    EXPECT_EQ(a.player.get(), s.player);
    EXPECT_EQ(a.playerMesh.get(), s.playerMesh);
}

// Door A at (0, 0) upright, its partner B at (4, 6) upside down: opening A turns the world half
// a turn about (0, 3); opening B afterwards turns it back about B's new place.
TEST(LinkDoorFlip, HalfTurnThereAndBack) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 1);
    OfficeLinkDoor& b = s.door("b", {4, 6}, 180, 1);
    s.finish();
    s.standAt(a);
    ASSERT_TRUE(a.canOpen);
    EXPECT_FALSE(b.canOpen);

    s.open();
    EXPECT_TRUE(OfficeLinkDoor::isopenadoor);
    EXPECT_EQ(s.played(), std::vector<std::string>{"open"});
    EXPECT_EQ(typeOf(a), 1);
    // The angle that brings the partner upright, the negative of its own 180 degrees.
    EXPECT_NEAR(a.flipdeg, -180, kNear);
    // The pivot takes x from the opened door and y from halfway between the two doors, here (0 +
    // 6) / 2.
    expectAt(*s.world, {0, 3});  // the pivot, with the level left where it was
    expectAt(a.gameObject(), {0, 0});
    expectAt(b.gameObject(), {4, 6});
    // Half a turn about (0, 3) takes B from (4, 6) to (-4, 0), and the hero lands 0.4 below the
    // door's position.
    EXPECT_NEAR(a.rightDoorPos.x, -4, kNear);
    EXPECT_NEAR(a.rightDoorPos.y, -0.4f, kNear);
    expectAngle(*s.world, 0);  // working out the hero's landing did not turn the world

    s.seconds(0.1);  // before the door has opened, the hero still shows
    EXPECT_TRUE(s.playerMesh->activeSelf());
    s.seconds(0.15);
    // The hero is hidden during the turn and shown again at its end, so it is not seen being
    // carried across.
    EXPECT_FALSE(s.playerMesh->activeSelf());
    EXPECT_EQ(typeOf(a), -1);

    s.seconds(0.5);  // the turn is over
    EXPECT_FALSE(OfficeLinkDoor::isopenadoor);
    EXPECT_FALSE(officeGirl3dCollider::canOpen);
    EXPECT_TRUE(s.playerMesh->activeSelf());
    expectAngle(*s.world, 180);
    expectAt(b.gameObject(), {-4, 0});
    expectAngle(b.gameObject(), 0);
    expectAt(a.gameObject(), {0, 6});
    expectAngle(a.gameObject(), 180);
    expectAt(*s.player, {-4, -0.4f});
    EXPECT_NEAR(s.player->transform().position().z, 0, kNear);
    EXPECT_FALSE(a.canOpen);  // the hero left A's trigger on the way

    // Gives B's trigger time to notice the hero that has just arrived.
    s.seconds(0.05);
    ASSERT_TRUE(b.canOpen);
    s.open();
    // An angle for the world to reach, not an amount to turn by: A is upright in the unturned
    // level, so the world goes back to 0.
    EXPECT_NEAR(b.flipdeg, 0, kNear);
    // B now stands at (-4, 0) and A at (0, 6), which puts the pivot at (-4, 3). A then goes from
    // (0, 6) to (-8, 0).
    expectAt(*s.world, {-4, 3});
    s.seconds(0.7);
    expectAngle(*s.world, 0);
    expectAt(a.gameObject(), {-8, 0});
    expectAngle(a.gameObject(), 0);
    expectAt(*s.player, {-8, -0.4f});
    EXPECT_EQ(countOf(s.played(), "open"), 2);
}

TEST(LinkDoorFlip, QuarterTurnLeavesThePartnerUpright) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 2);
    OfficeLinkDoor& b = s.door("b", {3, 2}, 90, 2);
    s.finish();
    s.standAt(a);
    s.open();
    EXPECT_NEAR(a.flipdeg, -90, kNear);
    s.seconds(0.3);
    const float midway = angleZ(*s.world);
    EXPECT_GT(midway, 270);  // turning the short way, from 360 down to 270
    EXPECT_LT(midway, 360);
    s.seconds(0.4);
    expectAngle(*s.world, 270);
    expectAngle(b.gameObject(), 0);
    // The pivot is (0, 1), so B lies at (3, 1) from it. A quarter turn clockwise makes that (1,
    // -3), which is (1, -2) in the world.
    expectAt(b.gameObject(), {1, -2});
    expectAt(*s.player, {1, -2.4f});
}

TEST(LinkDoorFlip, OpenCommandsDuringAFlipAreIgnored) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 1);
    s.door("b", {4, 6}, 180, 1);
    s.finish();
    s.standAt(a);
    s.open();
    s.seconds(0.1);
    ASSERT_TRUE(a.canOpen);  // the hero still stands in A: only the flip guard holds it back
    s.open();
    // The earlier command fell in the wait before the door had opened; this one comes while the
    // world is turning.
    s.seconds(0.2);
    s.open();
    s.seconds(0.5);
    EXPECT_EQ(countOf(s.played(), "open"), 1);
    expectAngle(*s.world, 180);
    expectAt(*s.player, {-4, -0.4f});
}

TEST(LinkDoorFlip, AReloadDuringAFlipReleasesTheGuard) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 1);
    s.door("b", {4, 6}, 180, 1);
    s.finish();
    s.standAt(a);
    s.open();
    s.seconds(0.3);
    ASSERT_TRUE(OfficeLinkDoor::isopenadoor);
    // The guard is static and outlives the scene. If it stayed raised, the doors of the reloaded
    // level would refuse every command.
    s.g.enter("level1");
    EXPECT_FALSE(OfficeLinkDoor::isopenadoor);
}

// What opening a door does, by its number, whether it has a partner and whether a key is
// carried.
struct OpenCase {
    const char* label;
    // Also serves as the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    int type;
    bool paired;
    int keys;
    // The exact sounds in order; an empty list means the door stays silent.
    std::vector<std::string> sounds;
    bool wins;
    bool flips;
    int animatorType;  // 99: left as it was
};

// GoogleTest finds this by argument type, so it must stay in the namespace of OpenCase; failures
// then show the label instead of raw bytes.
void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.label;
}

class LinkDoorOpening : public testing::TestWithParam<OpenCase> {};

TEST_P(LinkDoorOpening, ActsByNumberPartnerAndKey) {
    const OpenCase& c = GetParam();
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, c.type);
    if (c.paired) {
        s.door("b", {4, 6}, 180, c.type);
    }
    s.finish();
    GameData::getInstance().itemCarry = c.keys;
    // A number none of the doors here has, so finding it unchanged proves the animator was left
    // alone.
    a.animator->setInteger("type", 99);
    s.standAt(a);

    s.open();
    EXPECT_EQ(s.played(), c.sounds);
    EXPECT_EQ(MainScript::isWin, c.wins);
    // The guard goes up within the command itself, so a flip can be told from a win before any
    // time passes.
    EXPECT_EQ(OfficeLinkDoor::isopenadoor, c.flips);
    EXPECT_EQ(typeOf(a), c.animatorType);
    s.seconds(0.7);
    expectAngle(*s.world, c.flips ? 180 : 0);
    EXPECT_EQ(GameData::getInstance().itemCarry, c.keys);  // a key is never used up
}

// A partner turns opening into a flip, whatever the number. Without one, 0 and 10 are exits that
// win the level and 5 does nothing. Number 10 needs a key as well: without it an exit plays
// "doorshut", while a paired door makes no sound.
INSTANTIATE_TEST_SUITE_P(
    Doors, LinkDoorOpening,
    testing::Values(OpenCase{"Exit", 0, false, 0, {"open"}, true, false, 0},
                    OpenCase{"PairedZeros", 0, true, 0, {"open"}, false, true, 0},
                    OpenCase{"LockedExitNoKey", 10, false, 0, {"doorshut"}, false, false, 99},
                    OpenCase{"LockedExitKey", 10, false, 1, {"open"}, true, false, 10},
                    OpenCase{"LockedPairNoKey", 10, true, 0, {}, false, false, 99},
                    OpenCase{"LockedPairKey", 10, true, 1, {"open"}, false, true, 10},
                    OpenCase{"UnpairedOther", 5, false, 1, {}, false, false, 99}),
    [](const testing::TestParamInfo<OpenCase>& row) { return std::string(row.param.label); });

TEST(LinkDoorLocks, OneKeyOpensEveryLockedDoor) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 10);
    OfficeLinkDoor& b = s.door("b", {4, 6}, 180, 10);
    s.finish();
    GameData::getInstance().itemCarry = 1;
    s.standAt(a);
    s.open();
    // Covers the whole flip and leaves the partner's trigger a moment to notice the hero.
    s.seconds(0.75);
    ASSERT_TRUE(b.canOpen);
    s.open();  // the partner is locked too
    s.seconds(0.7);
    EXPECT_EQ(countOf(s.played(), "open"), 2);
    expectAngle(*s.world, 0);
    expectAt(a.gameObject(), {-8, 0});
}

TEST(LinkDoorExit, OpeningCallsTheControllersWinPresentation) {
    DoorScene s;
    OfficeLinkDoor& exit = s.door("exit", {0, 0}, 0, 0);
    s.finish();
    s.standAt(exit);
    s.open();
    EXPECT_TRUE(MainScript::isWin);
    s.seconds(0.05);
    EXPECT_FALSE(exit.canOpen);  // a won level closes the door
    s.open();
    EXPECT_EQ(countOf(s.played(), "open"), 1);
}

TEST(LinkDoorExit, NeedsTheHerosSensorToo) {
    DoorScene s;
    OfficeLinkDoor& exit = s.door("exit", {0, 0}, 0, 0);
    s.finish();
    s.standAt(exit);
    ASSERT_TRUE(exit.canOpen);
    // The door's own half of the condition was just confirmed, so only the sensor's flag is left
    // to hold it shut.
    s.other->broadcastMessage("openDoor");  // officeGirl3dCollider::canOpen is false
    EXPECT_FALSE(MainScript::isWin);
    EXPECT_TRUE(s.played().empty());
}

// The door's half of the opening condition, read while the hero's sensor overlaps its trigger.
struct StandCase {
    const char* label;
    float doorDegrees;
    bool onGround;
    bool won;
    bool failed;
    // The door's canOpen before the hero steps in and after; setting it to true first shows
    // whether a row clears the flag or merely leaves it.
    bool before;
    bool after;
};

void PrintTo(const StandCase& c, std::ostream* out) {
    *out << c.label;
}

class LinkDoorStanding : public testing::TestWithParam<StandCase> {};

TEST_P(LinkDoorStanding, SetsCanOpenOnlyUprightAndOnTheGround) {
    const StandCase& c = GetParam();
    DoorScene s;
    OfficeLinkDoor& door = s.door("door", {0, 0}, c.doorDegrees, 0);
    s.finish();
    // Set once the scene is complete and before the hero enters, so the door's first contact
    // already sees them.
    HeroPlayer::canmjump = c.onGround;
    MainScript::isWin = c.won;
    MainScript::isFail = c.failed;
    door.canOpen = c.before;
    s.standAt(door);
    EXPECT_EQ(door.canOpen, c.after);
    s.open();
    // The door has number 0 and no partner, so opening it wins. A level won beforehand stays won
    // even though the door is shut.
    EXPECT_EQ(MainScript::isWin, c.won || c.after);
}

// The angle is tested first: from one degree up the flag is not touched, so an open door stays
// open even with the hero in the air. Only an upright door looks further, opening on the ground
// and closing in the air or once the level is won or failed. As 359.5 is not wrapped, it counts as
// turned.
INSTANTIATE_TEST_SUITE_P(
    Doors, LinkDoorStanding,
    testing::Values(StandCase{"Upright", 0, true, false, false, false, true},
                    StandCase{"HalfADegree", 0.5f, true, false, false, false, true},
                    StandCase{"Airborne", 0, false, false, false, true, false},
                    StandCase{"UpsideDownStaysShut", 180, true, false, false, false, false},
                    StandCase{"UpsideDownKeepsOpen", 180, false, false, false, true, true},
                    StandCase{"OneDegree", 1, true, false, false, false, false},
                    StandCase{"OneDegreeKeepsOpen", 1, false, false, false, true, true},
                    StandCase{"AlmostAWholeTurn", 359.5f, true, false, false, false, false},
                    StandCase{"Won", 0, true, true, false, true, false},
                    StandCase{"Failed", 0, true, false, true, true, false}),
    [](const testing::TestParamInfo<StandCase>& row) { return std::string(row.param.label); });

TEST(LinkDoorStandingOut, LeavingTheTriggerClosesTheDoor) {
    DoorScene s;
    OfficeLinkDoor& door = s.door("door", {0, 0}, 0, 0);
    s.finish();
    s.standAt(door);
    ASSERT_TRUE(door.canOpen);
    s.player->transform().setPosition({5, 0, 0});
    s.seconds(0.05);
    EXPECT_FALSE(door.canOpen);
}

TEST(LinkDoorEnemies, TurnWithTheWorldFrozenAndComeBackUpright) {
    DoorScene s;
    OfficeLinkDoor& a = s.door("a", {0, 0}, 0, 1);
    s.door("b", {4, 6}, 180, 1);
    s.floor({0, -1.5f}, {20, 1});  // top at y = -1
    OfficeEnemy& walker = s.enemy("walker", {2, -0.55f});
    OfficeEnemy& gone = s.enemy("gone", {-2, -0.55f});
    // Still falling when the flip begins: frozen, it must not drift on.
    OfficeEnemy& faller = s.enemy("faller", {-4, 8});
    engine::GameObject& trap = s.trap({6, -1.5f});
    s.finish();
    // Three enemies and the trap, all of which the flip carries along.
    ASSERT_EQ(a.enemys.size(), 4u);
    // Destroyed after the door has listed it, so the flip meets an entry whose object is gone.
    gone.gameObject().destroy();
    // Time for the walker to land and set off, but too little for the faller to reach the floor.
    s.seconds(0.3);
    s.standAt(a);
    ASSERT_TRUE(walker.canmove);
    ASSERT_FALSE(faller.isMoveR);  // in the air
    const std::vector<OfficeEnemy*> walkers{&walker, &faller};

    const float xAtOpen = position2(walker.gameObject()).x;
    s.open();
    s.seconds(0.1);  // enemies walk on until the door has opened
    EXPECT_GT(position2(walker.gameObject()).x, xAtOpen);
    EXPECT_EQ(walker.gameObject().parent(), s.charactor);

    // A quarter of a second after opening, the turn has begun: the enemies now hang under the
    // world, so they turn with it.
    s.seconds(0.15);
    EXPECT_EQ(trap.parent(), s.world);
    std::vector<engine::Vec3> held;
    for (OfficeEnemy* e : walkers) {
        EXPECT_EQ(e->gameObject().parent(), s.world);
        EXPECT_FALSE(e->enabled());
        EXPECT_EQ(bodyTypeOf(*e), engine::Rigidbody2D::BodyType::Kinematic);
        // Relative to the turning world, a frozen enemy keeps the same position, so any change
        // below is drift of its own.
        held.push_back(e->gameObject().transform().localPosition());
    }
    s.seconds(0.2);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        const engine::Vec3 stillHeld = walkers[i]->gameObject().transform().localPosition();
        EXPECT_NEAR(stillHeld.x, held[i].x, kNear) << walkers[i]->gameObject().name();
        EXPECT_NEAR(stillHeld.y, held[i].y, kNear) << walkers[i]->gameObject().name();
    }

    // Goes frame by frame to stop right at the end of the flip, before gravity or walking can move
    // the released enemies away.
    for (int frame = 0; frame < 30 && OfficeLinkDoor::isopenadoor; ++frame) {
        s.g.world.step();  // to the frame the flip ends in
    }
    EXPECT_FALSE(OfficeLinkDoor::isopenadoor);
    EXPECT_EQ(trap.parent(), s.charactor);
    expectAngle(trap, 180);  // a trap keeps its place in the turned level
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        engine::GameObject& enemy = walkers[i]->gameObject();
        EXPECT_EQ(enemy.parent(), s.charactor);
        // Unlike the trap, enemies are set upright again, since they have to walk on in the turned
        // level.
        expectAngle(enemy, 0);
        EXPECT_TRUE(walkers[i]->enabled());
        EXPECT_EQ(bodyTypeOf(*walkers[i]), engine::Rigidbody2D::BodyType::Dynamic);
        // Released where the turn took it: half a turn about the pivot (0, 3).
        const Vec2 released = position2(enemy);
        // The held position is measured from the pivot, and half a turn negates it. A walker at y
        // = -0.55 is held at -3.55 and comes out at 3 + 3.55 = 6.55.
        EXPECT_NEAR(released.x, -held[i].x, kNear) << enemy.name();
        EXPECT_NEAR(released.y, 3 - held[i].y, kNear) << enemy.name();
    }
}
