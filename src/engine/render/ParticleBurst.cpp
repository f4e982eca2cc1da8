/*
 * Simulates and draws a burst of particles. play() replaces the particle list, update() moves and
 * ages the particles and removes the expired ones, and draw() derives size and opacity from age
 * alone. The depth is taken once in play(), so later moves of the object change neither position
 * nor depth.
 */
#include "engine/render/ParticleBurst.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

// SplitMix64: a small, well-mixed generator with the same output on every platform.
class Jitter {
  public:
    explicit Jitter(std::uint64_t seed) : state_(seed) {}
    // A number in [-1, 1).
    float next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly: 0 gives -1, and 2^23 gives 0.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
    }

  private:
    std::uint64_t state_;
};

}  // namespace

void ParticleBurst::awake() {
    if (playOnAwake) {
        play();
    }
}

void ParticleBurst::play() {
    const Vec3 origin = transform().position();
    z_ = origin.z;
    // The seed fills the high half and the play count the low half, so with seed 1 the first two
    // plays start from 0x100000000 and 0x100000001.
    Jitter jitter(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 32 |
                  static_cast<std::uint32_t>(plays_++));
    particles_.clear();
    const int n = std::max(0, count);
    for (int i = 0; i < n; ++i) {
        const float slice = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
        // Jitter shifts a particle by at most half a slice: with 24 particles a slice is 15
        // degrees and the shift up to 7.5.
        const float angle = slice * (static_cast<float>(i) + 0.5f * jitter.next());
        const float pace = speed * (1 + speedVariation * jitter.next());
        particles_.push_back({Vec2(origin), Vec2(std::cos(angle), std::sin(angle)) * pace, 0});
    }
}

void ParticleBurst::update() {
    // Because of this return, destroyWhenDone acts only in the update that removes the last
    // particle; an object still waiting for play() stays.
    if (particles_.empty()) {
        return;
    }
    const float dt = world().time().deltaTime();
    for (Particle& p : particles_) {
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (particles_.empty() && destroyWhenDone) {
        gameObject().destroy();
    }
}

void ParticleBurst::draw(const DrawContext& context, const CameraView& view) const {
    for (const Particle& p : particles_) {
        const float life = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        const float edge = size * view.pixelsPerUnit() * (1 - 0.5f * life);
        DrawQuad quad;
        quad.center = view.toScreen(Vec3(p.position, z_));
        quad.size = {edge, edge};
        Color tint = color;
        tint.a *= 1 - life;
        context.drawImage(image, quad, tint);
    }
}

}  // namespace engine
