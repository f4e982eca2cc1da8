/*
 * Checks the Util helpers in a live World: placing a shadow object, copying an object by name,
 * switching a renderer by name and adding offsets to a vector. The calls that look objects up by
 * name take no world argument, so the tests rely on the fixture's world being the one they search.
 * Failed lookups are read back from the engine log, which outlives a single test.
 */
#include "objects/Util.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class UtilScene : public testing::Test {
  protected:
    // Emptied before each test, or a warning left by an earlier one could satisfy a contains()
    // check.
    UtilScene() { engine::log().clear(); }

    engine::World world;
};

// The distance covers all three axes with one tolerance, though the message prints only x and y.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-5f) << actual.x << ", " << actual.y;
}

}  // namespace

TEST_F(UtilScene, CreateSpMakesAnEmptyShadowBesideTheObject) {
    GameObject& top = world.create("top");
    GameObject& shadow = Util::createSp(top, {1, 2, 0}, "unused", 7);
    EXPECT_EQ(shadow.name(), "shadow");
    EXPECT_EQ(shadow.parent(), nullptr);
    EXPECT_EQ(shadow.componentCount(), 0u);
    expectNear(shadow.transform().position(), {1, 2, 0});

    GameObject& room = world.create("room");
    room.transform().setPosition({10, 0, 0});
    room.transform().setEulerAngles({0, 0, 90});
    GameObject& lamp = world.create("lamp", &room);
    GameObject& beside = Util::createSp(lamp, {1, 0, 0}, "", 0);
    EXPECT_EQ(beside.parent(), &room);
    expectNear(beside.transform().localPosition(), {1, 0, 0});
    // The offset counts in room's space: a turn of 90 degrees makes (1, 0, 0) into (0, 1, 0), and
    // room's place adds (10, 0, 0).
    expectNear(beside.transform().position(), {10, 1, 0});
}

TEST_F(UtilScene, CopyObjCopiesTheNamedObjectTurnedAsItIs) {
    GameObject& crate = world.create("crate");
    crate.transform().setPosition({1, 1, 0});
    crate.transform().setEulerAngles({0, 0, 30});
    crate.addComponent<engine::SpriteRenderer>().image = "art/crate/box.svg";
    world.create("label", &crate);

    GameObject* copy = Util::copyObj("crate", {4, 2, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &crate);
    expectNear(copy->transform().position(), {4, 2, 0});
    EXPECT_NEAR(copy->transform().eulerAngles().z, 30, 1e-3f);
    EXPECT_EQ(copy->getComponent<engine::SpriteRenderer>()->image, "art/crate/box.svg");
    EXPECT_NE(copy->findChild("label"), nullptr);
    expectNear(crate.transform().position(), {1, 1, 0});
}

TEST_F(UtilScene, ShowHideUITurnsTheRendererAndLeavesTheObjectActive) {
    GameObject& sign = world.create("sign");
    engine::SpriteRenderer& sprite = sign.addComponent<engine::SpriteRenderer>();
    Util::showHideUI("sign", false);
    EXPECT_FALSE(sprite.enabled());
    EXPECT_TRUE(sign.activeSelf());
    Util::showHideUI("sign", true);
    EXPECT_TRUE(sprite.enabled());
}

TEST_F(UtilScene, MissingObjectsAreWarningsThatNameThem) {
    world.create("bare");
    EXPECT_EQ(Util::copyObj("ghost", {0, 0, 0}), nullptr);
    Util::showHideUI("phantom", true);
    // This object exists but has no renderer, so it reaches a different warning than 'phantom'
    // does.
    Util::showHideUI("bare", false);
    EXPECT_TRUE(engine::log().contains("Util::copyObj: no active object named 'ghost'"));
    EXPECT_TRUE(engine::log().contains("Util::showHideUI: no active object named 'phantom'"));
    EXPECT_TRUE(engine::log().contains("Util::showHideUI: 'bare' has no renderer"));
    // Only 'bare' is a root: the failed copy must not leave an object behind.
    EXPECT_EQ(world.rootCount(), 1u);
}

TEST(UtilAddPos, AddsEachOffsetToItsAxis) {
    const Vec3 moved = Util::AddPos({1, 2, 3}, 0.5f, -2, 0);
    EXPECT_EQ(moved, Vec3(1.5f, 0, 3));
}
