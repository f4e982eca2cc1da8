/*
 * Checks floor switches that move a platform between two markers. The switch's name selects its
 * kind: "officeSwicher" holds while stood on, "switcher2" toggles on each entry, and another name
 * just clicks. A test makes a switch, calls finish() to run its first frame, then moves bodies on
 * and off or turns the level. Results are read from the animator's "State", the platform's
 * position and the number of "kata" sounds. The platform needs time to travel, so its final
 * position is checked after a further wait.
 */
#include "objects/OfficeSwitcher.h"

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "objects/ObjectScene.h"

using namespace objects_test;

namespace {

// A switch of the shipped prefab at the origin, on a floor whose top is y = -0.5, under the
// turning "world"; its platform rests at (10, 0) and goes to (10, 3) when pressed. A body at
// `on` stands on the switch; at `off` it is far away.
class SwitchScene : public testing::Test, public ObjectScene {
  protected:
    // Call it before finish(), so that the name and the platform references are in place when the
    // switch starts.
    OfficeSwitcher& makeSwitch(const std::string& name) {
        GameObject& object = place("prefabs/objects/OfficeSwitcher.json", {0, 0});
        object.setName(name);
        OfficeSwitcher& made = *object.getComponent<OfficeSwitcher>();
        made.platForm = &platform;
        made.platFormOri = &restMarker;
        made.platFormDes = &pressedMarker;
        return made;
    }

    // Runs the first frame: the switch finds its animator and "world".
    void finish() { g.world.step(); }

    // `x` shifts the body sideways so that two can share the switch. The short wait lets physics
    // report the contact.
    void enter(GameObject& body, float x = 0) {
        moveTo(body, {x, on.y});
        seconds(0.05);
    }
    void leave(GameObject& body) {
        moveTo(body, off);
        seconds(0.05);
    }
    // Whatever hangs below "world" turns about the origin with it, the switch, platform and
    // markers included.
    void turnWorld(float degrees) {
        world->transform().setEulerAngles({0, 0, degrees});
        seconds(0.05);
    }

    static int state(const OfficeSwitcher& s) { return s.animator->getInteger("State"); }
    Vec2 platformAt() const { return position2(platform); }

    GameObject& marker(const std::string& name, Vec2 at) {
        GameObject& object = g.world.create(name, other);
        moveTo(object, at);
        return object;
    }
    GameObject& makePlatform() {
        GameObject& object = marker("lift", {10, 0});
        object.setLayer(1);
        object.addComponent<engine::Rigidbody2D>().setBodyType(
            engine::Rigidbody2D::BodyType::Kinematic);
        object.addComponent<engine::BoxCollider2D>().setSize({3, 0.5f});
        return object;
    }

    // The markers and bodies below are initialised from these points, so the points must stay
    // declared before them.
    const Vec2 on{0, 0.1f};
    const Vec2 off{-10, 0.1f};
    const Vec2 rest{10, 0};
    const Vec2 pressed{10, 3};
    GameObject& restMarker = marker("liftDown", rest);
    GameObject& pressedMarker = marker("liftUp", pressed);
    GameObject& platform = makePlatform();
    GameObject& hero = body("Player", off, {0.4f, 1.2f});
    GameObject& enemy = body("enemy", off, {0.4f, 0.9f});
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST_F(SwitchScene, AHoldSwitchPressesWhileTheHeroStandsOnIt) {
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    finish();
    enter(hero);
    EXPECT_EQ(state(s), 1);
    EXPECT_EQ(s.animator->currentFrame(), "art/switch/switch_down.svg");
    EXPECT_EQ(timesPlayed("kata"), 1);
    // About 0.05 s after the entry the platform is still moving, and 0.2 s later it has arrived.
    EXPECT_LT(platformAt().y, pressed.y - 0.01f);  // on its way
    seconds(0.2);
    expectNear(platformAt(), pressed);

    leave(hero);
    EXPECT_EQ(state(s), 0);
    EXPECT_EQ(s.animator->currentFrame(), "art/switch/switch_up.svg");
    EXPECT_EQ(timesPlayed("kata"), 1);  // no sound on exit
    seconds(0.2);
    expectNear(platformAt(), rest);
}

TEST_F(SwitchScene, TheFirstToLeaveAHoldSwitchReleasesItWhoeverStillStandsThere) {
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    finish();
    // Both bodies are 0.4 wide, so the hero covers -0.45 to -0.05 and the enemy 0.05 to 0.45. They
    // fit side by side without pushing each other.
    enter(hero, -0.25f);
    enter(enemy, 0.25f);
    EXPECT_EQ(state(s), 1);
    EXPECT_EQ(timesPlayed("kata"), 2);  // each entry presses and clicks again
    leave(hero);
    EXPECT_EQ(state(s), 0);
    seconds(0.25);
    expectNear(platformAt(), rest);
    EXPECT_LT(std::abs(position2(enemy).x - 0.25f), 0.01f);  // still standing there
}

TEST_F(SwitchScene, AToggleSwitchFlipsOnEveryEntryAndIgnoresExits) {
    OfficeSwitcher& s = makeSwitch("switcher2");
    finish();
    // An odd number of entries leaves the switch on and an even number leaves it off. Three
    // entries therefore end with the platform at the pressed marker.
    const int expected[] = {1, 0, 1};
    for (int entry = 0; entry < 3; ++entry) {
        enter(hero);
        EXPECT_EQ(state(s), expected[entry]) << "entry " << entry + 1;
        EXPECT_EQ(s.isOn, expected[entry] == 1) << "entry " << entry + 1;
        leave(hero);
        EXPECT_EQ(state(s), expected[entry]) << "after leaving, entry " << entry + 1;
    }
    EXPECT_EQ(timesPlayed("kata"), 3);
    seconds(0.25);
    expectNear(platformAt(), pressed);
}

// One body entering one switch, with the state and platform position this must lead to.
struct EntryCase {
    const char* label;
    const char* switchName;
    const char* tag;
    int state;           // "State" after the entry
    bool movesPlatform;  // to the pressed marker
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.label;
}

class SwitchEntry : public SwitchScene, public testing::WithParamInterface<EntryCase> {};

// Every entry into an upright switch in a level at rest clicks; only the hero and the enemies
// press the two named kinds.
TEST_P(SwitchEntry, ClicksAlwaysAndPressesOnlyForTheHeroAndEnemies) {
    const EntryCase& c = GetParam();
    OfficeSwitcher& s = makeSwitch(c.switchName);
    finish();
    // An enemy case uses the fixture's own, lower body. Other tags get a new body that starts away
    // from the switch, so that moving it counts as an entry.
    enter(std::string(c.tag) == "enemy" ? enemy : body(c.tag, off, {0.4f, 1.2f}));
    seconds(0.25);
    EXPECT_EQ(state(s), c.state);
    EXPECT_EQ(timesPlayed("kata"), 1);
    expectNear(platformAt(), c.movesPlatform ? pressed : rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchEntry,
    testing::Values(EntryCase{"hold_hero", "officeSwicher", "Player", 1, true},
                    EntryCase{"hold_enemy", "officeSwicher", "enemy", 1, true},
                    EntryCase{"hold_crate", "officeSwicher", "Untagged", 0, false},
                    EntryCase{"toggle_enemy", "switcher2", "enemy", 1, true},
                    EntryCase{"toggle_crate", "switcher2", "Untagged", 0, false},
                    EntryCase{"other_name_hero", "lever", "Player", 0, false}),
    [](const testing::TestParamInfo<EntryCase>& param) { return param.param.label; });

struct AngleCase {
    float degrees;  // "world" about z
    bool atRest;
};

class SwitchRightAngle : public SwitchScene, public testing::WithParamInterface<AngleCase> {};

TEST_P(SwitchRightAngle, OnlyExactlyZeroOrANearRightAnglePasses) {
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    finish();
    world->transform().setEulerAngles({0, 0, GetParam().degrees});
    EXPECT_EQ(s.levelAtRest(), GetParam().atRest) << GetParam().degrees;
}

INSTANTIATE_TEST_SUITE_P(Angles, SwitchRightAngle,
                         testing::Values(AngleCase{0, true}, AngleCase{0.4f, false},
                                         AngleCase{359.6f, false}, AngleCase{89.6f, true},
                                         AngleCase{90, true}, AngleCase{90.4f, true},
                                         AngleCase{91, false}, AngleCase{180, true},
                                         AngleCase{270.4f, true}, AngleCase{45, false}));

TEST_F(SwitchScene, ALevelWithoutAWorldIsAlwaysAtRest) {
    // Renamed before the first frame, because that is when the switch looks for "world".
    world->setName("level");
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    finish();
    world->transform().setEulerAngles({0, 0, 45});  // turns the switch too, but it is no "world"
    EXPECT_TRUE(s.levelAtRest());
    // Being upright depends on the switch's own tilt, so it fails here although the level counts
    // as at rest.
    EXPECT_FALSE(s.upright());
}

TEST_F(SwitchScene, MidFlipNothingHappensAndAnIgnoredExitLeavesTheSwitchPressed) {
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    finish();
    enter(hero);
    seconds(0.25);
    turnWorld(45);  // the switch turns about its own centre: the hero still overlaps it
    leave(hero);
    // The hero has left, but at 45 degrees the level is not at rest and the exit is dropped, so
    // the state stays 1.
    EXPECT_EQ(state(s), 1);
    enter(hero);
    // The one sound is from the first entry; the entry in mid-flip adds none.
    EXPECT_EQ(timesPlayed("kata"), 1);
    EXPECT_FALSE(engine::tween::isTweening(platform));
    expectNear(platformAt(), position2(pressedMarker));  // turned with the level, no new move
}

TEST_F(SwitchScene, AnUpsideDownSwitchIgnoresEntriesButAHoldSwitchStillReleases) {
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    finish();
    enter(hero);
    turnWorld(180);
    EXPECT_FALSE(s.upright());
    leave(hero);
    // At 180 degrees the level is at rest again, and an exit needs no more than that. An entry
    // also needs an upright switch, as the second half shows.
    EXPECT_EQ(state(s), 0);
    seconds(0.25);
    expectNear(platformAt(), position2(restMarker));
    // Half a turn about the origin takes the marker from (10, 0) to (-10, 0).
    expectNear(position2(restMarker), -rest);

    enter(hero);
    EXPECT_EQ(state(s), 0);
    EXPECT_EQ(timesPlayed("kata"), 1);
}

TEST_F(SwitchScene, TheMarkersAreReadWhenThePlatformMoves) {
    makeSwitch("officeSwicher");
    finish();
    // Moved after the switch has started, so a target remembered from the start would send the
    // platform to (10, 3) instead.
    moveTo(pressedMarker, {12, 5});
    enter(hero);
    seconds(0.25);
    expectNear(platformAt(), {12, 5});
}

TEST_F(SwitchScene, ASwitchWithoutAPlatformStillClicksAndShowsItsState) {
    OfficeSwitcher& s = makeSwitch("officeSwicher");
    // Cleared before the first frame, so the switch never has a platform to move and the lift must
    // stay at rest.
    s.platForm = nullptr;
    s.platFormDes = nullptr;
    finish();
    enter(hero);
    EXPECT_EQ(state(s), 1);
    EXPECT_EQ(timesPlayed("kata"), 1);
    expectNear(platformAt(), rest);
}
