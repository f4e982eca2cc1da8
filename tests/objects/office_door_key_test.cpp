/*
 * Checks that the door key is collected by the hero alone and that a locked exit then accepts it.
 * The fixture tests place the shipped key in an object scene and read the carried count, the
 * sounds and whether the key still exists. The last test builds a key by hand inside a door scene
 * and follows the whole path from refusal through pickup to winning.
 */
#include "objects/officeDoorKey.h"

#include <gtest/gtest.h>

#include "objects/ObjectScene.h"
#include "play/DoorScene.h"
#include "state/GameData.h"

using namespace objects_test;

namespace {

// The shipped door key at (3, 0.5) in the level; a body of the hero's size waits at the origin.
class DoorKeyScene : public testing::Test, public ObjectScene {
  protected:
    DoorKeyScene() { g.world.step(); }

    int carried() const { return GameData::getInstance().itemCarry; }

    GameObject& key = place("prefabs/objects/officeDoorKey.json", {3, 0.5f});
    // Turns false once the key is destroyed. The plain reference above must not be used after
    // that.
    engine::Ref<GameObject> keyRef{&key};
};

}  // namespace

TEST_F(DoorKeyScene, TheHeroTouchingItCarriesOneKeyMoreAndTheKeyIsGone) {
    GameObject& hero = body("Player", {0, 0.5f});
    seconds(0.05);
    EXPECT_EQ(carried(), 0);
    moveTo(hero, {2.7f, 0.5f});
    seconds(0.05);
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(timesPlayed("getKey"), 1);
    EXPECT_FALSE(keyRef);
    // The hero stays where the key was, and neither the count nor the sound may repeat.
    seconds(0.5);
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(timesPlayed("getKey"), 1);
}

TEST_F(DoorKeyScene, NothingButTheHeroPicksItUp) {
    for (const char* tag : {"enemy", "Untagged"}) {
        GameObject& toucher = body(tag, {3, 0.5f});
        seconds(0.05);
        EXPECT_EQ(carried(), 0) << tag;
        EXPECT_TRUE(keyRef) << tag;
        // The first body has to go before the next is tried, or both would touch the key at once.
        toucher.destroy();
        seconds(0.05);
    }
    EXPECT_EQ(timesPlayed("getKey"), 0);
}

// The key's trigger must not stop the hero's walk nor read as ground to the enemies.
TEST_F(DoorKeyScene, ItLiesOutsideTheLayersTheProbesTest) {
    const Vec2 beside{2, 0.5f};
    EXPECT_FALSE(physics.raycast(beside, {1, 0}, 2, 11).has_value());
    // The same ray without its last argument does hit, so the miss above is not a matter of
    // distance.
    EXPECT_TRUE(physics.raycast(beside, {1, 0}, 2).has_value());
}

TEST(DoorKeyWithDoors, ALockedExitRefusesUntilTheHeroHasTouchedTheKey) {
    door_test::DoorScene s;
    OfficeLinkDoor& exit = s.door("exit", {0, 0}, 0, OfficeLinkDoor::kLockedType);
    GameObject& key = s.g.world.create("doorKey", s.other);
    key.setLayer(4);
    key.transform().setPosition({4, -0.4f, 0});
    engine::BoxCollider2D& trigger = key.addComponent<engine::BoxCollider2D>();
    trigger.setSize({0.6f, 0.6f});
    trigger.setTrigger(true);
    key.addComponent<officeDoorKey>();
    s.player->setTag("Player");
    // Without gravity the hero stays wherever the test puts it.
    s.player->addComponent<engine::Rigidbody2D>().setGravityScale(0);
    s.player->addComponent<engine::BoxCollider2D>().setSize({0.7f, 1.2f});
    // Called once the door, key and hero are complete.
    s.finish();

    s.standAt(exit);
    s.open();
    EXPECT_FALSE(MainScript::isWin);
    s.player->transform().setPosition({4, -0.4f, 0});
    s.seconds(0.05);
    ASSERT_EQ(GameData::getInstance().itemCarry, 1);

    s.standAt(exit);
    s.open();
    EXPECT_TRUE(MainScript::isWin);
    // The order tells the story: the refusal, the pickup, then the opening.
    EXPECT_EQ(s.played(), (std::vector<std::string>{"doorshut", "getKey", "open"}));
}
