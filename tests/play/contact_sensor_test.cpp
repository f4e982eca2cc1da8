/*
 * Checks how the hero's sensor turns an overlap with a door into the static canOpen flag and a
 * visible btnOpen, and an overlap with an enemy into "die" messages. Grounded puts the hero at
 * rest on a floor; the tests then add or move volumes, step a few frames so the overlaps are
 * noticed, and read the flag and the button. canOpen, canmjump, isWin and isFail are static and
 * not tied to one stage, so tests that need a value of the win or fail flags set it after building
 * the stage.
 */
#include "play/officeGirl3dCollider.h"

#include <gtest/gtest.h>

#include "play/HeroStage.h"

using engine::GameObject;
using engine::Key;
using engine::Vec3;
using hero_test::addVolume;
using hero_test::HeroStage;
using hero_test::kStandingY;

namespace {

// Writes down the "die" messages that reach its object.
class DeathProbe : public engine::Behaviour<DeathProbe> {
  public:
    static constexpr const char* kClassName = "DeathProbe";
    // In order of arrival: the size counts the messages and the first entry is the position sent
    // first.
    std::vector<Vec3> heard;
    void die(Vec3 position) { heard.push_back(position); }
    static void describe(engine::ClassTable<DeathProbe>& t) { t.message("die", &DeathProbe::die); }
};

// A door's volume, 1.25 x 2, standing on the floor the hero stands on (top at y = 0).
GameObject& addDoor(HeroStage& stage, float x = 0) {
    // With x = 0 the volume spans -0.625 to 0.625 across, so a hero at x = 0 stands inside it.
    return addVolume(stage.g.world, "door", "door", {x, 1, 0}, {1.25f, 2, 1});
}

// A hero standing on a wide floor, settled.
struct Grounded : HeroStage {
    Grounded() {
        addGround();
        step(5);
    }
    GameObject& button() const { return object("btnOpen"); }
    // A root has no parent that could hide it, so its own active flag decides whether it shows.
    bool buttonShown() const { return g.world.root(buttonIndex()).activeSelf(); }
    std::size_t buttonIndex() const {
        for (std::size_t i = 0; i < g.world.rootCount(); ++i) {
            if (g.world.root(i).name() == "btnOpen") {
                return i;
            }
        }
        // Records the failure without stopping, so the 0 returned next is only a placeholder in a
        // test that has already failed.
        ADD_FAILURE() << "no btnOpen";
        return 0;
    }
};

}  // namespace

TEST(ContactSensor, ClearsTheFlagWhenMadeAndHidesTheButtonAtOnce) {
    // Raised beforehand, so that finding it false afterwards proves the new stage cleared it.
    officeGirl3dCollider::canOpen = true;
    Grounded stage;
    EXPECT_FALSE(officeGirl3dCollider::canOpen);
    EXPECT_FALSE(stage.buttonShown());
}

TEST(ContactSensor, ShowsTheOpenButtonWhileStandingUprightInADoor) {
    Grounded stage;
    GameObject& door = addDoor(stage);
    stage.step(3);
    EXPECT_TRUE(officeGirl3dCollider::canOpen);
    EXPECT_TRUE(stage.buttonShown());

    door.transform().setPosition({5, 1, 0});  // the hero has left it
    stage.step(2);
    EXPECT_FALSE(officeGirl3dCollider::canOpen);
    EXPECT_FALSE(stage.buttonShown());
}

TEST(ContactSensor, InTheAirTheButtonHidesAndComesBackOnLanding) {
    Grounded stage;
    addDoor(stage);
    stage.step(3);
    ASSERT_TRUE(stage.buttonShown());
    stage.tap(Key::Space);
    stage.step(5);
    EXPECT_FALSE(officeGirl3dCollider::canOpen);
    EXPECT_FALSE(stage.buttonShown());
    // Landing sets canmjump again; the limit of 120 frames, two seconds, keeps a hero that never
    // lands from hanging the test.
    for (int i = 0; i < 120 && !HeroPlayer::canmjump; ++i) {
        stage.step();
    }
    stage.step(2);
    EXPECT_TRUE(stage.buttonShown());
}

TEST(ContactSensor, ATurnOfADegreeOrMoreKeepsTheDoorShut) {
    // The angle is compared as it reads from 0 to 360, without wrapping: 359.5 is half a degree
    // from upright and still keeps the door shut.
    const std::pair<float, bool> cases[] = {{0.5f, true}, {0.99f, true}, {1, false},
                                            {90, false},  {180, false},  {359.5f, false}};
    for (auto [degrees, opens] : cases) {
        Grounded stage;
        GameObject& sensor = *stage.heroObject().findChild("sensor");
        sensor.transform().setLocalEulerAngles({0, 0, degrees});
        addDoor(stage);
        stage.step(3);
        EXPECT_EQ(officeGirl3dCollider::canOpen, opens) << degrees;
        EXPECT_EQ(stage.buttonShown(), opens) << degrees;

        // Turned back upright inside the door, the button shows.
        sensor.transform().setLocalEulerAngles({0, 0, 0});
        stage.step(2);
        EXPECT_TRUE(stage.buttonShown()) << degrees;
    }
}

TEST(ContactSensor, AfterAWinOrAFailureTheButtonHidesInsideTheDoor) {
    // Points at the static flags themselves, so one body covers both endings, each on a fresh
    // stage with the button already showing.
    for (bool* flag : {&MainScript::isWin, &MainScript::isFail}) {
        Grounded stage;
        addDoor(stage);
        stage.step(3);
        ASSERT_TRUE(stage.buttonShown());
        *flag = true;
        stage.step(2);
        EXPECT_FALSE(officeGirl3dCollider::canOpen);
        EXPECT_FALSE(stage.buttonShown());
    }
}

TEST(ContactSensor, LeavingSomethingThatIsNoDoorChangesNothing) {
    Grounded stage;
    GameObject& door = addDoor(stage);
    // Lies wholly inside the door's volume, so the hero overlaps both at once.
    GameObject& crate = addVolume(stage.g.world, "crate", "Untagged", {0, 1, 0}, {1, 1, 1});
    stage.step(3);
    ASSERT_TRUE(officeGirl3dCollider::canOpen);
    // Turned, the door's stays leave the flag alone, so only the leaving could change it.
    stage.heroObject().findChild("sensor")->transform().setLocalEulerAngles({0, 0, 30});
    crate.transform().setPosition({9, 1, 0});
    stage.step(2);
    EXPECT_TRUE(officeGirl3dCollider::canOpen);
    EXPECT_TRUE(stage.buttonShown());
    // Leaving the door clears the flag even though the sensor is still turned by 30 degrees: the
    // angle matters only for stays.
    door.transform().setPosition({-9, 1, 0});
    stage.step(2);
    EXPECT_FALSE(officeGirl3dCollider::canOpen);
    EXPECT_FALSE(stage.buttonShown());
}

TEST(ContactSensor, OverlappingSomethingThatIsNoDoorOpensNothing) {
    Grounded stage;
    // The same place and size as addDoor gives, so only the name and tag differ.
    addVolume(stage.g.world, "crate", "Untagged", {0, 1, 0}, {1.25f, 2, 1});
    stage.step(3);
    EXPECT_FALSE(officeGirl3dCollider::canOpen);
}

TEST(ContactSensor, AnEnemyTellsTheHeroAndEverythingOnItToDieUnlessTheLevelIsWon) {
    struct Case {
        const char* what;
        bool won, failed;
        std::size_t messages;
    };
    for (const Case& c : {Case{"playing", false, false, 1}, Case{"won", true, false, 0},
                          Case{"failed", false, true, 1}}) {
        Grounded stage;
        GameObject& sensor = *stage.heroObject().findChild("sensor");
        // Raised off the hero's centre, so the position in the message shows whether it is the
        // sensor's or the hero's.
        sensor.transform().setLocalPosition({0, 0.1f, 0});
        auto& onHero = stage.heroObject().addComponent<DeathProbe>();
        // A second probe on the visual shows that the message goes further than the hero's own
        // object.
        auto& onVisual = stage.visual().addComponent<DeathProbe>();
        // Set before the enemy appears, so the first contact already sees them.
        MainScript::isWin = c.won;
        MainScript::isFail = c.failed;
        addVolume(stage.g.world, "OfficeEnemy", "enemy", {0.5f, kStandingY, 0}, {0.7f, 1, 1},
                  /*isTrigger=*/false);
        stage.step(3);
        EXPECT_EQ(onHero.heard.size(), c.messages) << c.what;
        EXPECT_EQ(onVisual.heard, onHero.heard) << c.what;
        // Without a message there is no first entry to read.
        if (c.messages == 1) {
            const Vec3 sensorAt = sensor.transform().position();
            EXPECT_NEAR(onHero.heard[0].y, sensorAt.y, 1e-3) << c.what;
            EXPECT_NEAR(onHero.heard[0].y, stage.heroPosition().y + 0.1f, 1e-3) << c.what;
        }
        // The hero dies even in a failed level: its death ignores only its own repeats.
        EXPECT_EQ(stage.hero().isDead, c.messages == 1) << c.what;
    }
}

TEST(ContactSensor, TheHerosDeathByTheSensorExplodesAboveTheSensor) {
    Grounded stage;
    auto& probe = stage.heroObject().addComponent<DeathProbe>();
    addVolume(stage.g.world, "OfficeEnemy", "enemy", {0.5f, kStandingY, 0}, {0.7f, 1, 1}, false);
    stage.step(3);
    ASSERT_TRUE(stage.hero().isDead);
    ASSERT_EQ(probe.heard.size(), 1u);
    EXPECT_TRUE(MainScript::isFail);
    // The hero's die() adds one unit of height to the position it is sent, so the copy is measured
    // from the sensor's message, not from the hero.
    EXPECT_EQ(stage.object("explode(Clone)").transform().position(),
              probe.heard[0] + Vec3(0, 1, 0));
}
