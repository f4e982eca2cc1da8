#pragma once
// ParticleBurst: a burst of small squares or images flying out from the object, for explosions
// and sparkles. play() throws `count` particles outward at evenly spread angles with a little
// seeded jitter; each flies for `lifetime` seconds of game time, pulled by `gravity`, fading
// from `color` to transparent. Bursts are deterministic: the same seed and the same frame times
// give the same particles (no wall clock, no unseeded randomness). Particles live in world
// space: moving the object after play() does not drag them along.
//
// Settings (scene data):
//   count            int, 24          particles per burst
//   speed            float, 4         start speed, world units per second
//   speedVariation   float, 0.5       each particle's speed varies by up to this fraction
//   lifetime         float, 0.8       seconds a particle lives
//   color            colour, white    start colour; alpha fades to 0 over the lifetime
//   size             float, 0.15      edge length in world units; shrinks to half by the end
//   image            string, ""       asset path of a particle image; empty draws squares
//   gravity          float, 0         vertical acceleration in units per second squared
//   seed             int, 1           seed of the jitter; each play() of one burst differs
//   sortingOrder     int, 0           as SpriteRenderer
//   playOnAwake      bool, false      play as soon as the object is awake
//   destroyWhenDone  bool, false      destroy the object when the last particle has died
// Messages: play.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleBurst : public Behaviour<ParticleBurst, Drawable> {
  public:
    static constexpr const char* kClassName = "ParticleBurst";

    int count = 24;
    float speed = 4;
    float speedVariation = 0.5f;
    float lifetime = 0.8f;
    Color color = kWhite;
    float size = 0.15f;
    std::string image;
    float gravity = 0;
    int seed = 1;
    bool playOnAwake = false;
    bool destroyWhenDone = false;

    // Starts a new burst from the object's position; particles of an earlier burst are replaced.
    void play();
    bool isPlaying() const { return !particles_.empty(); }

    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    float depth() const { return z_; }

    void awake() override;
    void update() override;
    void draw(const DrawContext& context, const CameraView& view) const override;

    static void describe(ClassTable<ParticleBurst>& t) {
        t.setting("count", &ParticleBurst::count);
        t.setting("speed", &ParticleBurst::speed);
        t.setting("speedVariation", &ParticleBurst::speedVariation);
        t.setting("lifetime", &ParticleBurst::lifetime);
        t.setting("color", &ParticleBurst::color);
        t.setting("size", &ParticleBurst::size);
        t.setting("image", &ParticleBurst::image);
        t.setting("gravity", &ParticleBurst::gravity);
        t.setting("seed", &ParticleBurst::seed);
        t.setting("sortingOrder", &ParticleBurst::sortingOrder);
        t.setting("playOnAwake", &ParticleBurst::playOnAwake);
        t.setting("destroyWhenDone", &ParticleBurst::destroyWhenDone);
        t.message("play", &ParticleBurst::play);
    }

  private:
    std::vector<Particle> particles_;
    float z_ = 0;
    int plays_ = 0;
};

}  // namespace engine
