/*
 * Drives HeroPlayer with held and tapped keys, placed obstacles and direct calls, and checks
 * walking, the blocking ray, jumping, landing and death. HeroStage supplies the hero and its
 * surroundings; a test arranges them, steps frames, then reads the animator, sprite, body and the
 * static fields tx, ty and canmjump. Obstacles for the ray are made triggers where the physics
 * must not interfere, and solid where a contact is wanted. Death is followed over time as well:
 * the effects come first, and the level reloads about sixty frames later, so tests that inspect a
 * dead hero stay well below that.
 */
#include "play/HeroPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "play/HeroStage.h"

using engine::GameObject;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using hero_test::addBlock;
using hero_test::HeroStage;
using hero_test::kStandingY;
using BodyType = engine::Rigidbody2D::BodyType;

namespace {

// Counts the door command wherever it arrives.
class DoorProbe : public engine::Behaviour<DoorProbe> {
  public:
    static constexpr const char* kClassName = "DoorProbe";
    int opens = 0;
    void openDoor() { ++opens; }
    static void describe(engine::ClassTable<DoorProbe>& t) {
        // Registers the method under the name the door command is sent by.
        t.message("openDoor", &DoorProbe::openDoor);
    }
};

// Counts the 2D contacts its object starts.
class ContactCounter : public engine::Behaviour<ContactCounter> {
  public:
    static constexpr const char* kClassName = "ContactCounter";
    // Lets a test stop at the first touch, and prove that a touch took place when nothing is meant
    // to follow from it.
    int enters = 0;
    void onCollisionEnter2D(const engine::Collision2D&) override { ++enters; }
};

// A hero standing on a wide floor, settled.
struct Grounded : HeroStage {
    // The base constructor has already made the hero. The frames let it come to rest, so later
    // movement comes from the input and not from the fall.
    Grounded() {
        addGround();
        step(5);
    }
};

// Five units a second at 60 frames a second, about 0.083 units.
constexpr float kStep = 5.0f / 60.0f;  // one frame's walk at full speed

}  // namespace

// --- Keyboard ---------------------------------------------------------------------------

TEST(HeroKeys, RightWinsWhileBothAreHeldAndAReleaseKeepsTheOtherDirection) {
    Grounded stage;
    // The lists hold the changes made before this frame, not all the keys that are down.
    struct Frame {
        const char* what;
        std::vector<Key> down, up;
        float tx;
    };
    // The rows share one stage and run in order, so each starts with the keys the earlier rows
    // left held. Pressing A again in the fourth row changes nothing while D is down, yet it is
    // what gives -1 once D is let go.
    const Frame frames[] = {
        {"A and D held", {Key::A, Key::D}, {}, 1},     {"still both", {}, {}, 1},
        {"A released, D held", {}, {Key::A}, 1},       {"A held again", {Key::A}, {}, 1},
        {"D released while A held", {}, {Key::D}, -1}, {"A alone", {}, {}, -1},
        {"A released, nothing held", {}, {Key::A}, 0}, {"nothing", {}, {}, 0},
    };
    for (const Frame& frame : frames) {
        for (Key key : frame.down) {
            stage.hold(key);
        }
        for (Key key : frame.up) {
            stage.letGo(key);
        }
        // Measured afresh for each row, so the distance is that of a single frame.
        const float before = stage.heroPosition().x;
        stage.step();
        EXPECT_EQ(HeroPlayer::tx, frame.tx) << frame.what;
        EXPECT_NEAR(stage.heroPosition().x - before, frame.tx * kStep, 1e-4) << frame.what;
        EXPECT_EQ(stage.animator().getBool("walk"), frame.tx != 0) << frame.what;
    }
}

TEST(HeroKeys, UntilTheFirstInputTheHeroKeepsItsAuthoredFacing) {
    Grounded stage;
    stage.step(10);
    // A movePosition of zero must not touch the facing; the sprite starts out mirrored.
    EXPECT_TRUE(stage.sprite().flipX);
    EXPECT_EQ(stage.hero().movePosition, Vec2(0));
    EXPECT_FALSE(stage.animator().getBool("walk"));
}

TEST(HeroKeys, WAloneFacesRightForGoodAndDoesNotMove) {
    Grounded stage;
    const float start = stage.heroPosition().x;
    stage.hold(Key::W);
    stage.step();
    stage.letGo(Key::W);
    stage.step(30);
    // Still 1 thirty frames after the key was let go: releasing W does not reset it.
    EXPECT_EQ(HeroPlayer::ty, 1);
    EXPECT_EQ(stage.hero().movePosition, Vec2(0, 1));
    // The sprite turns to the right although the horizontal part of the input is 0.
    EXPECT_FALSE(stage.sprite().flipX);
    EXPECT_FALSE(stage.animator().getBool("walk"));
    EXPECT_FLOAT_EQ(stage.heroPosition().x, start);
}

TEST(HeroKeys, WalkingLeftMirrorsTheSpriteAndWalkingRightRestoresIt) {
    Grounded stage;
    stage.hold(Key::A);
    stage.step(3);
    EXPECT_TRUE(stage.sprite().flipX);
    stage.letGo(Key::A);
    stage.hold(Key::D);
    stage.step();
    EXPECT_FALSE(stage.sprite().flipX);
    EXPECT_EQ(stage.hero().movePosition, Vec2(1, 0));
}

TEST(HeroKeys, JSendsTheDoorCommandToTheLevelContentAndEverythingUnderIt) {
    Grounded stage;
    GameObject& content = stage.levelContent();
    auto& own = content.addComponent<DoorProbe>();
    GameObject& door = stage.g.world.create("door", &content);
    auto& child = door.addComponent<DoorProbe>();
    auto& grandchild = stage.g.world.create("leaf", &door).addComponent<DoorProbe>();
    // A root of its own, outside the level content, which the command must not reach.
    auto& outside = stage.g.world.create("elsewhere").addComponent<DoorProbe>();

    stage.tap(Key::J);
    EXPECT_EQ(own.opens, 1);
    EXPECT_EQ(child.opens, 1);
    EXPECT_EQ(grandchild.opens, 1);
    EXPECT_EQ(outside.opens, 0);
    stage.hold(Key::J);
    stage.step(5);  // held, not pressed again
    // One opening from the tap and one from the new press; the frames the key stays down add none.
    EXPECT_EQ(child.opens, 2);
}

// --- The blocking ray ---------------------------------------------------------------------

// Obstacles are triggers, which the ray meets but the physics does not push against, so that
// what stops the hero is the ray alone.
TEST(HeroBlockingRay, WallsAheadOnTheProbedLayersStopTheWalkUnlessNamedCher) {
    struct Case {
        const char* name;
        int layer;
        float ahead;  // the obstacle's near face, from the hero's centre, in the walking direction
        bool moves;
    };
    // Layers 0, 1 and 3 stop the hero, while 2 and 8 are not probed. "teacher" passes because it
    // contains "cher". A face 0.3 ahead is within the ray's reach and one 0.45 ahead is not.
    const Case cases[] = {
        {"wall", 0, 0.3f, false},           {"crate", 1, 0.3f, false},
        {"officeTrapTile", 3, 0.3f, false}, {"teacher", 0, 0.3f, true},
        {"CHERRY", 0, 0.3f, false},  // the name test is case-sensitive
        {"enemyBody", 2, 0.3f, true},       {"hero2", 8, 0.3f, true},
        {"wall", 0, 0.45f, true},  // beyond the ray's end
        {"wall", 0, -0.5f, true},  // behind
    };
    // Repeats the table to the left, so the ray has to turn with the walk.
    for (float direction : {1.0f, -1.0f}) {
        for (const Case& c : cases) {
            Grounded stage;
            const Key key = direction > 0 ? Key::D : Key::A;
            const float face = c.ahead * direction;
            // Moves from the near face to the middle of a block 0.2 wide, away from the hero: a
            // face at 0.3 gives a centre at 0.4, and one at -0.5 behind the hero gives -0.6.
            const float centre = face + (c.ahead > 0 ? 0.1f : -0.1f) * direction;
            GameObject& obstacle = addBlock(stage.g.world, c.name, {centre, kStandingY},
                                            {0.2f, 1.2f}, c.layer, &stage.levelContent());
            obstacle.getComponent<engine::BoxCollider2D>()->setTrigger(true);
            // One frame with the obstacle in place and no key held, so the measured frame holds
            // nothing but the attempt to walk.
            stage.step();
            stage.hold(key);
            const float before = stage.heroPosition().x;
            stage.step();
            const std::string what = std::string(c.name) + " at " + std::to_string(face);
            EXPECT_NEAR(stage.heroPosition().x - before, c.moves ? direction * kStep : 0, 1e-4)
                << what;
            EXPECT_EQ(stage.animator().getBool("walk"), c.moves) << what;
        }
    }
}

TEST(HeroBlockingRay, ThePassableNameCountsOnlyWhenNoWallLiesBeforeIt) {
    struct Case {
        const char* nearer;
        const char* farther;
        bool walk;
    };
    // Both within the ray: a wall first leaves "walk" off though the hero moves on.
    for (const Case& c : {Case{"wall", "teacher", false}, Case{"teacher", "wall", true}}) {
        Grounded stage;
        // The blocks are 0.05 wide and span 0.225 to 0.275 and 0.325 to 0.375. They do not
        // overlap, so which one the ray meets first is certain.
        for (auto [name, centre] : {std::pair{c.nearer, 0.25f}, std::pair{c.farther, 0.35f}}) {
            addBlock(stage.g.world, name, {centre, kStandingY}, {0.05f, 1.2f}, 0,
                     &stage.levelContent())
                .getComponent<engine::BoxCollider2D>()
                ->setTrigger(true);
        }
        stage.step();
        stage.hold(Key::D);
        const float before = stage.heroPosition().x;
        stage.step();
        // Walking on is the same in both orders; only the animation tells them apart.
        EXPECT_NEAR(stage.heroPosition().x - before, kStep, 1e-4) << c.nearer;
        EXPECT_EQ(stage.animator().getBool("walk"), c.walk) << c.nearer;
    }
}

TEST(HeroBlockingRay, ASolidWallStopsTheHeroShortOfIt) {
    Grounded stage;
    // One unit wide around 3.5, so its near face is at x = 3, the value used below.
    addBlock(stage.g.world, "wall", {3.5f, 2}, {1, 4}, 0, &stage.levelContent());
    stage.hold(Key::D);
    // Sixty free frames would carry the hero five units, well past the wall's face.
    stage.step(60);
    const float stopped = stage.heroPosition().x;
    stage.step(30);
    const float face = 3.0f;
    // Thirty more frames with the key still held must not creep forward.
    EXPECT_FLOAT_EQ(stage.heroPosition().x, stopped);
    // The ray stops the hero, not the contact, and it moves in steps of about 0.083. It therefore
    // halts at the first step that brings the wall within reach, somewhere between 2.55 and 2.7.
    EXPECT_LT(stopped, face - 0.3f);
    EXPECT_GT(stopped, face - 0.45f);
    EXPECT_FALSE(stage.animator().getBool("walk"));
    stage.letGo(Key::D);
    // The block holds only in the direction of the wall: turning away walks at once.
    stage.hold(Key::A);
    stage.step();
    EXPECT_TRUE(stage.animator().getBool("walk"));
}

// --- Jumping and landing ------------------------------------------------------------------

// The highest the hero's centre gets above the ground in a jump, with or without pressing
// jump again on the way up.
float jumpHeight(bool pressAgain) {
    Grounded stage;
    const float ground = stage.heroPosition().y;
    stage.tap(Key::Space);
    // The jump is used up as soon as it starts, before the hero has risen far.
    EXPECT_FALSE(HeroPlayer::canmjump);
    if (pressAgain) {
        // Well on the way up, a second jump is tried by the key and by a direct call, as each
        // could get past a check made only for the other.
        stage.step(5);
        stage.tap(Key::Space);
        stage.hero().jump();
    }
    return stage.apexAfterJump() - ground;
}

TEST(HeroJump, LiftsTheHeroAboutTwoUnitsOnceUntilItLands) {
    const float height = jumpHeight(false);
    EXPECT_NEAR(height, 2.0f, 0.2f);
    // Both runs start from the same settled stage, so a refused second jump leaves exactly the
    // same height.
    EXPECT_FLOAT_EQ(jumpHeight(true), height);
}

TEST(HeroJump, LandingGivesTheJumpBack) {
    Grounded stage;
    const float ground = stage.heroPosition().y;
    stage.tap(Key::Space);
    stage.step(10);
    // Proves the hero really left the ground, so the jump regained below comes from a landing.
    ASSERT_GT(stage.heroPosition().y, ground + 1);
    for (int i = 0; i < 120 && !HeroPlayer::canmjump; ++i) {
        stage.step();
    }
    EXPECT_TRUE(HeroPlayer::canmjump);
    EXPECT_NEAR(stage.heroPosition().y, ground, 0.01f);
    stage.tap(Key::Space);
    // The second jump reaches full height again, so landing restores the whole jump and not just
    // the flag.
    EXPECT_NEAR(stage.apexAfterJump() - ground, 2.0f, 0.2f);
}

TEST(HeroJump, TheJumpMessageJumpsToo) {
    Grounded stage;
    stage.heroObject().sendMessage("jump");
    // The message acts at once: the flag has dropped before any frame is stepped.
    EXPECT_FALSE(HeroPlayer::canmjump);
    stage.step(3);
    EXPECT_GT(stage.body().velocity().y, 1.0f);
}

TEST(HeroJump, WalkingOffALedgeKeepsTheJump) {
    HeroStage stage({0, 2 + kStandingY, 0});
    // Spans x from -4 to 0 with its top at y = 2, so the hero starts right at the edge and soon
    // walks off.
    addBlock(stage.g.world, "ledge", {-2, 1.5f}, {4, 1}, 0, &stage.levelContent());
    stage.addGround();
    stage.step(5);
    stage.hold(Key::D);
    // The limit on x ends the loop for a hero that walks on without falling; the check after the
    // loop then fails.
    while (stage.heroPosition().y > 2.3f && stage.heroPosition().x < 5) {
        stage.step();
    }
    stage.letGo(Key::D);
    ASSERT_LT(stage.heroPosition().y, 2.3f);  // falling past the ledge
    ASSERT_LT(stage.body().velocity().y, 0);
    // Only jumping spends the jump; losing the ground does not, so the tap below lifts a hero that
    // is already falling.
    EXPECT_TRUE(HeroPlayer::canmjump);
    stage.tap(Key::Space);
    stage.step(2);
    EXPECT_GT(stage.body().velocity().y, 0);
}

TEST(HeroLanding, RestoresTheJumpOnlyOnSomethingUnderTheHero) {
    struct Case {
        const char* what;
        Vec2 centre, size;
        bool lands;
        float turn = 0;  // degrees, as after a flip of the level
    };
    // What counts is whether the solid's extent lies under the hero's centre at x = 0, not where
    // the solid is centred. A tile 0.5 aside spans 0 to 1 and just reaches it, one 0.6 aside spans
    // 0.1 to 1.1 and does not, and the merged floor centred at 7 spans -3 to 17. The extent is
    // taken after turning: the 1 by 12 wall turned by 90 degrees covers -2 to 10 with its top at
    // 0.
    const Case cases[] = {
        {"a tile right under", {0, -0.5f}, {1, 1}, true},
        {"a tile 0.5 aside", {0.5f, -0.5f}, {1, 1}, true},
        {"a tile 0.6 aside", {0.6f, -0.5f}, {1, 1}, false},
        {"a tile 0.6 to the left", {-0.6f, -0.5f}, {1, 1}, false},
        {"a wide merged floor centred far away", {7, -1}, {20, 2}, true},
        {"the side of a tall column", {0.85f, 1}, {1, 6}, false},
        {"a wide ceiling", {0, 2.0f}, {10, 1}, false},
        {"a tall wall turned into a floor", {4, -0.5f}, {1, 12}, true, 90},
        {"a wide floor turned into a wall", {0.85f, 0}, {6, 1}, false, 270},
    };
    for (const Case& c : cases) {
        HeroStage stage({0, kStandingY + 0.3f, 0});
        auto& contacts = stage.heroObject().addComponent<ContactCounter>();
        // The hero has fallen a little in the first frame: keep the gaps the table gives.
        const Vec2 drop(0, stage.heroPosition().y - (kStandingY + 0.3f));
        // Shifted by the same drop as the hero, so the gap between them stays as planned however
        // far it fell.
        addBlock(stage.g.world, "solid", c.centre + drop, c.size, 0, &stage.levelContent())
            .transform()
            .setEulerAngles({0, 0, c.turn});
        // Cleared first, so that a true value can only come from the contact.
        HeroPlayer::canmjump = false;
        // Stops in the frame of the first contact, before a later one could change the result.
        for (int i = 0; i < 60 && contacts.enters == 0; ++i) {
            stage.step();
        }
        ASSERT_EQ(contacts.enters, 1) << c.what;
        EXPECT_EQ(HeroPlayer::canmjump, c.lands) << c.what;
    }
}

TEST(HeroLanding, StopsTheWalkUntilTheInputComesAgain) {
    HeroStage stage({0, kStandingY + 0.5f, 0});
    stage.addGround();
    // Set directly with no key held, as if the hero had been walking when it left the ground; the
    // landing has to clear it.
    HeroPlayer::tx = 1;
    HeroPlayer::canmjump = false;
    for (int i = 0; i < 60 && !HeroPlayer::canmjump; ++i) {
        stage.step();
    }
    EXPECT_TRUE(HeroPlayer::canmjump);
    EXPECT_EQ(HeroPlayer::tx, 0);
    EXPECT_FALSE(stage.animator().getBool("walk"));
}

// --- Death --------------------------------------------------------------------------------

TEST(HeroDeath, TrapsAndEnemiesKillTheHeroWhereItStands) {
    struct Case {
        const char* name;
        const char* tag;
        bool kills;
        BodyType body;
    };
    // A trap is known by its exact name, so "trapdoor" and "officeTrapTile" do no harm, while an
    // enemy is known by its tag. The body type shows which way the hero died: Static after a trap,
    // Kinematic after an enemy. A trap that also carries the enemy tag ends as a trap.
    const Case cases[] = {
        {"trap", "Untagged", true, BodyType::Static},
        {"trap", "enemy", true, BodyType::Static},
        {"OfficeEnemy", "enemy", true, BodyType::Kinematic},
        {"trapdoor", "Untagged", false, BodyType::Dynamic},
        {"officeTrapTile", "Untagged", false, BodyType::Dynamic},
    };
    for (const Case& c : cases) {
        // Starts slightly above the tile, so the contact begins during the test as the hero drops
        // onto it.
        HeroStage stage({0, kStandingY + 0.2f, 0});
        GameObject& floor =
            addBlock(stage.g.world, c.name, {0, -0.5f}, {1, 1}, 3, &stage.levelContent());
        floor.setTag(c.tag);
        stage.step(20);
        const HeroPlayer& hero = stage.hero();
        EXPECT_EQ(hero.isDead, c.kills) << c.name;
        EXPECT_EQ(MainScript::isFail, c.kills) << c.name;
        EXPECT_EQ(stage.body().bodyType(), c.body) << c.name;
        EXPECT_EQ(stage.collider().enabled(), !c.kills) << c.name;
        EXPECT_EQ(stage.sprite().enabled(), !c.kills) << c.name;
        EXPECT_EQ(stage.explosions(), c.kills ? 1 : 0) << c.name;
        const auto played = stage.g.played();
        // Counts exactly one sound, so a death handled twice would show here too.
        EXPECT_EQ(std::count(played.begin(), played.end(), "digitaldie"), c.kills ? 1 : 0)
            << c.name;
    }
}

TEST(HeroDeath, TheExplosionIsACopyOfTheTemplateOneUnitAboveTheDeathAndPlays) {
    HeroStage stage({2, 3, 0});
    // The depth of 0.5 differs from the hero's own 0, which shows that the position passed in is
    // used.
    stage.hero().die({2, 3, 0.5f});
    stage.step();
    GameObject* copy = stage.g.world.find("explode(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Vec3(2, 4, 0.5f));
    EXPECT_EQ(copy->transform().eulerAngles(), Vec3(0));
    EXPECT_TRUE(copy->getComponent<engine::ParticleBurst>()->isPlaying());
    // Only the copy plays; the template must stay idle for later deaths.
    EXPECT_FALSE(stage.object("explode").getComponent<engine::ParticleBurst>()->isPlaying());
}

TEST(HeroDeath, HappensOnceAndInputStopsAfterIt) {
    HeroStage stage;
    addBlock(stage.g.world, "trap", {0, -0.5f}, {1, 1}, 3, &stage.levelContent());
    stage.step(5);
    ASSERT_TRUE(stage.hero().isDead);
    // Tries the three ways in again: the message, the trap handler and a direct call. The second
    // position differs, so another explosion would stand apart from the first.
    stage.heroObject().sendMessage("die", Vec3(0));
    stage.hero().hitTrap();
    stage.hero().die({5, 5, 0});
    stage.step(10);
    EXPECT_EQ(stage.explosions(), 1);
    const auto played = stage.g.played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "digitaldie"), 1);
    // Still the type the trap gave it: the later calls did not reach the part that changes the
    // body.
    EXPECT_EQ(stage.body().bodyType(), BodyType::Static);

    const float x = stage.heroPosition().x;
    stage.hold(Key::D);
    stage.tap(Key::Space);
    stage.step(5);
    EXPECT_EQ(stage.heroPosition().x, x);
}

TEST(HeroDeath, AWonLevelCannotBeLost) {
    HeroStage stage({0, kStandingY + 0.2f, 0});
    MainScript::isWin = true;
    addBlock(stage.g.world, "trap", {0, -0.5f}, {1, 1}, 3, &stage.levelContent());
    GameObject& enemy = addBlock(stage.g.world, "OfficeEnemy", {0.7f, kStandingY}, {0.7f, 1}, 2);
    enemy.setTag("enemy");
    // Gives the enemy a body of its own, next to a hero that also touches the trap below it.
    enemy.addComponent<engine::Rigidbody2D>();
    auto& contacts = stage.heroObject().addComponent<ContactCounter>();
    stage.step(20);
    // Without this check, a hero that never touched anything would pass as well.
    EXPECT_EQ(contacts.enters, 2);  // the trap and the enemy
    stage.heroObject().sendMessage("die", Vec3(0));
    stage.step();
    EXPECT_FALSE(stage.hero().isDead);
    EXPECT_FALSE(MainScript::isFail);
    EXPECT_EQ(stage.explosions(), 0);
    EXPECT_TRUE(stage.collider().enabled());
    EXPECT_EQ(stage.body().bodyType(), BodyType::Dynamic);
    EXPECT_TRUE(stage.sprite().enabled());
}

TEST(HeroDeath, ContactsDoNotHurtWhileTheVisualIsHidden) {
    for (const char* tag : {"Untagged", "enemy"}) {
        HeroStage stage({0, kStandingY + 0.2f, 0});
        stage.visual().setActive(false);
        HeroPlayer::canmjump = false;
        // Pairs each tag with a name that would kill a visible hero, so only the hidden visual can
        // account for its survival.
        GameObject& floor =
            addBlock(stage.g.world, std::string(tag) == "enemy" ? "OfficeEnemy" : "trap",
                     {0, -0.5f}, {1, 1}, 3, &stage.levelContent());
        floor.setTag(tag);
        stage.step(20);
        EXPECT_FALSE(stage.hero().isDead) << tag;
        EXPECT_TRUE(stage.collider().enabled()) << tag;
        EXPECT_EQ(stage.body().bodyType(), BodyType::Dynamic) << tag;
        EXPECT_TRUE(HeroPlayer::canmjump) << tag;  // it still landed
    }
}

TEST(HeroDeath, TheLevelRestartsASecondLater) {
    HeroStage stage;
    // Empties the log, so the line looked for below can only come from this death.
    engine::log().clear();
    const std::uint64_t loads = stage.g.world.sceneLoadCount();
    stage.hero().die(stage.heroPosition());
    EXPECT_TRUE(MainScript::isFail);
    // Just short of the sixty frames that make a second; the next four steps cross it.
    stage.step(58);  // 0.97 s
    EXPECT_EQ(stage.g.world.sceneLoadCount(), loads);
    EXPECT_FALSE(engine::log().contains("Show ADS"));
    EXPECT_TRUE(stage.visual().alive());

    stage.step(4);
    EXPECT_EQ(stage.g.world.sceneLoadCount(), loads + 1);
    EXPECT_EQ(stage.g.world.activeSceneName(), "level1");
    EXPECT_TRUE(engine::log().contains("Show ADS"));
    stage.step();
    // A static flag does not go away with the scene, so it has to be cleared for the new run.
    EXPECT_FALSE(MainScript::isFail);
    EXPECT_FALSE(stage.hero().isDead);
    EXPECT_TRUE(stage.sprite().enabled());
    EXPECT_EQ(stage.explosions(), 0);
}

TEST(HeroDeath, EveryDeathRestartsAndLogsTheAdRequest) {
    HeroStage stage;
    engine::log().clear();
    // The log is emptied once, before the loop, so the count adds up: 1 after the first death, 2
    // after the second.
    for (int death = 1; death <= 2; ++death) {
        stage.hero().die(stage.heroPosition());
        // Long enough for the reload, so the next death meets a living hero.
        stage.step(62);
        int requests = 0;
        for (const engine::Log::Entry& entry : engine::log().entries()) {
            // The comparison adds 1 for a match and 0 otherwise.
            requests += entry.text == "Show ADS";
        }
        EXPECT_EQ(requests, death);
    }
}

TEST(HeroDeath, TheRoutineDestroysTheVisualWhenNoControllerReloads) {
    HeroStage stage;
    // Without this object nothing reloads the level, which lets the end of the hero's own routine
    // be seen.
    stage.object("Main").destroy();
    stage.step();
    // Turns false once the object is destroyed, where a plain reference would be left dangling.
    const engine::Ref<GameObject> visual(&stage.visual());
    const std::uint64_t loads = stage.g.world.sceneLoadCount();
    stage.hero().die(stage.heroPosition());
    stage.step(62);
    EXPECT_EQ(stage.g.world.sceneLoadCount(), loads);
    EXPECT_FALSE(visual);
    EXPECT_TRUE(stage.hero().isDead);
}
