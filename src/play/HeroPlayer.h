#pragma once
// HeroPlayer: the hero, on the top object "Player". It reads the keyboard and the class-wide
// input that the touch controls write, walks unless a short ray ahead meets a wall, jumps, faces
// its sprite, notices landings, and dies on traps and enemies, after which the level restarts.
//
// The object carries a dynamic Rigidbody2D and a BoxCollider2D on a layer outside the ray's mask
// (the play prefab: layer 8, collider 0.7 x 1.2, mass 0.6, gravityScale 2.8, fixedRotation,
// friction 0; the jump force and the walking speed are tuned for these). Its visual is the child
// `player` (SpriteRenderer and Animator with the bool "walk" and the trigger "jump"); while the
// visual is inactive (a door flip hides it) contacts do not hurt.
//
// A landing is a contact that starts with something under the hero: the nearest tile-sized cell
// of the other collider lies lower than the hero's centre and less than 0.6 to the side (on a
// one-tile collider, its centre), so merged floors count wherever the hero lands on them.
//
// Settings (scene data): player (object, the visual child; the child named "player" when
// unset), spd (float, 5: walking speed in units per second).
// Messages: jump, die(vector: where the hero dies; the explosion appears one unit above).

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Animator;
class Collider2D;
class Input;
struct RayHit2D;
}  // namespace engine

class HeroPlayer : public engine::Behaviour<HeroPlayer> {
  public:
    static constexpr const char* kClassName = "HeroPlayer";

    static constexpr float kJumpForce = 330;       // upwards, acting over one physics step
    static constexpr std::uint32_t kRayMask = 11;  // layers 0, 1 and 3
    static constexpr float kRayAhead = 0.2f;       // the ray starts this far ahead of the visual
    static constexpr float kRayRise = 0.1f;        // and this far above it
    static constexpr float kRayLength = 0.2f;
    static constexpr float kLandingReach = 0.6f;  // a landing is under the hero, not beside it
    static constexpr double kRestartDelay = 1.0;  // seconds from death to the level's reload

    // Input and state shared with the touch controls, the doors and the sensor. Reset when the
    // hero starts.
    static inline float tx = 0;  // horizontal input: -1 left, 0 none, 1 right
    static inline float ty = 0;  // 1 after W, -1 after S; never returns to 0 within a level
    static inline bool canmjump = false;  // standing on something: may jump, may open doors

    engine::ObjectRef player;            // the visual child
    engine::Ref<engine::Animator> anim;  // the visual's animator
    engine::Vec2 movePosition{0};        // the last input direction that was not (0, 0)
    float spd = 5;
    bool isDead = false;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    // Jumps when standing on something: a force upwards, once until the next landing.
    void jump();
    // Kills the hero: an explosion at `position` + (0, 1, 0), the visual hidden, the level
    // reloaded after kRestartDelay. Does nothing once dead or after the level is won.
    void die(engine::Vec3 position);
    // Death by a trap: the hero's body stops where it is. Only while the visual is shown.
    void hitTrap();

    static void describe(engine::ClassTable<HeroPlayer>& t) {
        t.setting("player", &HeroPlayer::player);
        t.setting("spd", &HeroPlayer::spd);
        t.message("jump", &HeroPlayer::jump);
        t.message("die", &HeroPlayer::die);
    }

  private:
    // Keys W, A, S, D into tx and ty.
    void readKeys(const engine::Input& input);
    // Space jumps; J sends "openDoor" to "_other" and everything under it.
    void readCommands(const engine::Input& input);
    void setWalk(bool walking);
    void faceAndWalk();
    // Whether the hits of the blocking ray let the hero move; every blocking hit stops "walk".
    bool pathClear(const std::vector<engine::RayHit2D>& hits);
    bool landsOn(const engine::Collider2D& other) const;
    bool visualShown() const;
    // The contact deaths: the hero's collider off, its body `type`, death where it stands.
    void dieInPlace(engine::Rigidbody2D::BodyType bodyType);
    void explodeAt(engine::Vec3 position);
    engine::Routine dead();
};
