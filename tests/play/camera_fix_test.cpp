/*
 * Steps a small engine world and checks where CameraFix puts its camera object and how it switches
 * the camera's size. CameraScene makes the camera, the tests that need a hero add an object named
 * "Player", and positions are compared after whole frames. The hero is looked up once, so it has
 * to exist before the first step to be followed.
 */
#include "play/CameraFix.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Moves its object a step every frame, in the per-frame updates.
class Walker : public engine::Behaviour<Walker> {
  public:
    static constexpr const char* kClassName = "Walker";
    // Changes all three axes each frame, so a camera that lags a frame or drops an axis is caught.
    Vec3 stride{0.5f, 0.25f, 0.125f};
    void update() override { transform().setPosition(transform().position() + stride); }
};

// Members are initialised in declaration order: the world must come first and the object before
// the components added to it.
struct CameraScene {
    engine::World world;
    GameObject& cameraObject = world.create("gameCamera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    CameraFix& follow = cameraObject.addComponent<CameraFix>();

    Vec3 cameraAt() const { return cameraObject.transform().position(); }
};

}  // namespace

TEST(CameraFix, CentresOnTheHeroAfterTheHeroHasMovedInTheSameFrame) {
    CameraScene scene;
    // Made after the camera, so its update runs after the camera's would.
    GameObject& hero = scene.world.create("Player");
    hero.transform().setPosition({3, -2, 0.5f});
    hero.addComponent<Walker>();
    for (int frame = 0; frame < 4; ++frame) {
        scene.world.step();
        // After frame 0 the hero is at (3.5, -1.75, 0.625); a camera that copied it too early
        // would still read (3, -2, 0.5).
        EXPECT_EQ(scene.cameraAt(), hero.transform().position()) << frame;
    }
}

TEST(CameraFix, FollowsThroughTheHerosParentsInWorldSpace) {
    CameraScene scene;
    GameObject& holder = scene.world.create("holder");
    holder.transform().setPosition({10, 0, 0});
    holder.transform().setLocalEulerAngles({0, 0, 90});
    GameObject& hero = scene.world.create("Player", &holder);
    hero.transform().setLocalPosition({2, 0, 0});
    scene.world.step();
    // The quarter turn takes the local (2, 0) to (0, 2), and the holder adds (10, 0).
    EXPECT_NEAR(scene.cameraAt().x, 10, 1e-5);
    EXPECT_NEAR(scene.cameraAt().y, 2, 1e-5);
}

TEST(CameraFix, ZoomSwitchesBetweenTheNearAndTheFarView) {
    CameraScene scene;
    scene.world.step();
    // Only exactly 5 goes out to 10; any other size, even 4.99, goes to 5.
    const std::pair<float, float> cases[] = {{5, 10}, {10, 5}, {7, 5}, {4.99f, 5}};
    for (auto [before, after] : cases) {
        scene.camera.orthographicSize = before;
        scene.cameraObject.sendMessage("zoom");
        EXPECT_EQ(scene.camera.orthographicSize, after) << before;
    }
    scene.cameraObject.sendMessage("zoom");
    scene.cameraObject.sendMessage("zoom");
    EXPECT_EQ(scene.camera.orthographicSize, 5);
}

TEST(CameraFix, WithoutAHeroAtTheStartTheCameraNeverMoves) {
    CameraScene scene;
    scene.cameraObject.transform().setPosition({1, 2, -10});
    scene.world.step();
    GameObject& late = scene.world.create("Player");  // looked up once, before the first frame
    late.transform().setPosition({8, 8, 0});
    scene.world.step(3);
    EXPECT_EQ(scene.cameraAt(), Vec3(1, 2, -10));
}

TEST(CameraFix, StaysWhereItWasWhenTheHeroIsGone) {
    CameraScene scene;
    GameObject& hero = scene.world.create("Player");
    hero.transform().setPosition({4, 1, 0});
    scene.world.step();
    hero.destroy();
    scene.world.step(2);
    EXPECT_EQ(scene.cameraAt(), Vec3(4, 1, 0));
}

TEST(CameraFix, FollowingCanBeSwitchedOff) {
    CameraScene scene;
    GameObject& hero = scene.world.create("Player");
    // Lets the camera find the hero while following is still on, so only the flag can hold it back
    // later.
    scene.world.step();
    scene.follow.startFollow = false;
    hero.transform().setPosition({4, 1, 0});
    scene.world.step();
    EXPECT_EQ(scene.cameraAt(), Vec3(0));
}
