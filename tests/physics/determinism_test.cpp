/*
 * Runs one pile scene more than once in the same process and compares a single number per run. The
 * runs share no scene, as each builds its own world, lets the steps play out and folds the final
 * state into a 64-bit hash. Equal inputs must give equal hashes, and a slightly shifted pile must
 * give a different one.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/physics/CircleCollider2D.h"
#include "physics/PhysicsScene.h"

using engine::GameObject;
using physics_test::addBox;
using physics_test::addGround;
using physics_test::bodyOf;
using physics_test::BodyType;
using physics_test::PhysicsWorld;
using physics_test::Vec2;
using physics_test::Vec3;

namespace {

// Turns its object a little every frame.
class Spinner : public engine::Behaviour<Spinner> {
  public:
    static constexpr const char* kClassName = "Spinner";
    // Scaled by the frame time, so the turn comes to 20 a second, or 80 over the four seconds,
    // whatever the frame length.
    void update() override { transform().rotate({0, 0, 20 * world().time().deltaTime()}); }
};

// A pile of boxes and balls dropped on a turning platform and the ground, pushed about, run for
// four seconds; returns a hash of the bits of every body's pose and velocity.
std::uint64_t runPile(float nudge) {
    PhysicsWorld scene;
    addGround(scene.world);
    GameObject& pivot = scene.world.create("pivot");
    pivot.transform().setPosition({0, 3, 0});
    pivot.addComponent<Spinner>();
    addBox(scene.world, "platform", {0, 3}, {5, 0.3f}, std::nullopt, &pivot);
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 24; ++i) {
        // Six columns 1.1 apart and four rows 1.2 apart; i = 8 lands in column 2 of row 1, at x =
        // -0.8 + nudge, y = 6.2.
        const Vec2 place(-3 + (i % 6) * 1.1f + nudge, 5 + (i / 6) * 1.2f);
        if (i % 3 == 0) {
            GameObject& ball = scene.world.create("ball");
            ball.transform().setPosition(Vec3(place, 0));
            ball.addComponent<engine::Rigidbody2D>();
            ball.addComponent<engine::CircleCollider2D>().setRadius(0.45f);
            bodies.push_back(&ball);
        } else {
            bodies.push_back(&addBox(scene.world, "box", place, {0.9f, 0.9f}, BodyType::Dynamic));
        }
    }
    bodyOf(*bodies[5]).addImpulse({3, 2});
    scene.world.step(240);

    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&](float value) {
        // Works on the bits, so a difference in the last place of one float changes the hash. The
        // multiply makes the order of the values count too.
        hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
    };
    for (GameObject* body : bodies) {
        const Vec3 position = body->transform().position();
        mix(position.x);
        mix(position.y);
        mix(body->transform().eulerAngles().z);
        mix(bodyOf(*body).velocity().x);
        mix(bodyOf(*body).velocity().y);
    }
    return hash;
}

}  // namespace

TEST(Determinism, TheSameSceneGivesTheSamePosesToTheBit) {
    const std::uint64_t first = runPile(0);
    EXPECT_EQ(runPile(0), first);
    EXPECT_NE(runPile(1e-3f), first) << "the hash sees a change of a thousandth of a unit";
}
