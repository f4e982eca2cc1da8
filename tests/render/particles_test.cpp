/*
 * Plays seeded bursts in a stepped world and compares where their particles end up. Most tests set
 * a burst up through one helper, call play, advance the world by a number of steps and then read
 * the particle list; the last one checks the painted pixels instead. The expected numbers rest on
 * 60 steps to the second, so the helper's half-second lifetime lasts about 30 steps.
 */
#include <gtest/gtest.h>

#include "OffscreenScene.h"
#include "engine/core/World.h"
#include "engine/render/ParticleBurst.h"

using engine::ParticleBurst;
using engine::World;

namespace {

ParticleBurst& burstAt(World& world, const char* name, engine::Vec3 position, int seed) {
    engine::GameObject& object = world.create(name);
    object.transform().setPosition(position);
    auto& burst = object.addComponent<ParticleBurst>();
    burst.seed = seed;
    burst.count = 12;
    burst.lifetime = 0.5f;
    return burst;
}

// Copies the positions out, so a snapshot stays as it was when the burst moves on or is played
// again.
std::vector<engine::Vec2> positions(const ParticleBurst& burst) {
    std::vector<engine::Vec2> out;
    for (const auto& p : burst.particles()) {
        out.push_back(p.position);
    }
    return out;
}

}  // namespace

TEST(ParticleBurst, TheSameSeedGivesTheSameBurst) {
    World world;
    auto& a = burstAt(world, "a", {1, 2, 0}, 7);
    auto& b = burstAt(world, "b", {1, 2, 0}, 7);
    auto& c = burstAt(world, "c", {1, 2, 0}, 8);
    a.play();
    b.play();
    c.play();
    world.step(10);
    ASSERT_EQ(a.particles().size(), 12u);
    EXPECT_EQ(positions(a), positions(b));
    EXPECT_NE(positions(a), positions(c));

    // A second play of one burst is a different, equally reproducible burst.
    const auto first = positions(a);
    a.play();
    // Both bursts must have been played equally often to match, because the play count changes the
    // outcome as well as the seed.
    b.play();
    world.step(10);
    EXPECT_NE(positions(a), first);
    EXPECT_EQ(positions(a), positions(b));
}

TEST(ParticleBurst, ParticlesFlyOutwardAndDieAfterTheirLifetime) {
    World world;
    auto& burst = burstAt(world, "boom", {0, 0, 0}, 1);
    // With no variation the particles share one speed, so a single distance fits them all.
    burst.speedVariation = 0;
    burst.play();
    EXPECT_TRUE(burst.isPlaying());
    world.step(15);  // 0.25 s at speed 4: one unit out
    for (const auto& p : burst.particles()) {
        EXPECT_NEAR(glm::length(p.position), 1.0f, 1e-3f);
    }
    // That makes 31 steps, about 0.517 s, just past the lifetime of 0.5 s.
    world.step(16);
    EXPECT_FALSE(burst.isPlaying());
}

TEST(ParticleBurst, StandsStillWhileTheGameIsPausedAndCanRemoveItsObject) {
    World world;
    auto& burst = burstAt(world, "boom", {0, 0, 0}, 1);
    burst.destroyWhenDone = true;
    // The object is watched through a Ref because the burst reference must not be used once its
    // object has been removed.
    engine::Ref<engine::GameObject> object(&burst.gameObject());
    burst.play();
    world.step();
    const auto before = positions(burst);
    world.time().setTimeScale(0);
    world.step(60);
    EXPECT_EQ(positions(burst), before);
    world.time().setTimeScale(1);
    // With the one step before the pause this is 41 running steps, about 0.68 s; the 60 paused
    // ones add nothing to the particles' age.
    world.step(40);
    EXPECT_FALSE(object);
}

TEST(ParticleBurst, DrawsItsParticlesAsSquares) {
    test::OffscreenScene scene;
    engine::GameObject& object = scene.world.create("boom");
    auto& burst = object.addComponent<ParticleBurst>();
    burst.count = 1;
    // Without speed the particle stays at the centre. Its size of 2 units reaches 9 px to each
    // side, so the point 12 px away shows the background.
    burst.speed = 0;
    burst.size = 2;
    burst.color = {1, 0, 0, 1};
    burst.play();
    scene.paint();
    EXPECT_EQ(scene.at(80, 45), test::kRed);  // at full alpha on its first frame
    EXPECT_EQ(scene.at(80 + 12, 45), test::kGrey);
}
