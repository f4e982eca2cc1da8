#pragma once
// OfficeEnemy: a level object that walks back and forth along a platform at 3 units per second.
// Every frame it probes the ground and walls around it with 2D rays from its own position
// against layers 0, 1 and 3 (mask 11; enemies themselves lie on layer 2): it turns around,
// after a pause of 0.6 s, at a wall or where the ground ahead ends or is a trap, stops while the
// ground under it is gone and walks on the way it went when it lands. Touching an object named
// "trap" kills it, leaving a copy of the scene's "explode" effect one unit above it.
//
// The hero dies on touching an enemy through the hero's own contact handling; the enemy has no
// attack. A door flip switches the enemy off and freezes its body; switching it on again picks
// a walking direction (see onEnable).
//
// Scene layout it relies on: a dynamic Rigidbody2D with a collider on the enemy, its visual in
// the child "enemyanim" (the sign of its x scale shows the facing) and an Animator with the bool
// "walk" on the enemy or a child.
//
// Settings (scene data): isMoveL (bool), isMoveR (bool): the starting direction; neither set
// starts it walking right.
// Messages: changeDir(string "R" | "L").

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Physics2D;
}  // namespace engine

class OfficeEnemy : public engine::Behaviour<OfficeEnemy> {
  public:
    static constexpr const char* kClassName = "OfficeEnemy";
    static constexpr float kSpeed = 3;               // units per second
    static constexpr double kTurnPause = 0.6;        // seconds standing before walking back
    static constexpr std::uint32_t kProbeMask = 11;  // layers 0, 1 and 3

    bool isMoveL = false;
    bool isMoveR = false;
    engine::ObjectRef enemycharactor;  // the visual, "enemyanim"
    engine::Ref<engine::Animator> anim;
    bool canmove = false;      // walkable ground lies ahead on at least one side
    bool ishit = false;        // a turn is under way
    std::int32_t lastDir = 0;  // the way to resume after a fall: -1 left, 1 right, 0 none
    bool isDead = false;

    // Picks a walking direction when the enemy has none: the one it had before it fell or was
    // frozen, else right.
    void onEnable() override;
    void start() override;
    // The patrol step: probes, turns and walks.
    void update() override;
    // Landing resumes the remembered direction; touching "trap" kills.
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    // Stands for 0.6 s, then walks right ("R") or left ("L") if there is ground to walk on.
    void changeDir(std::string dir);
    // Kills the enemy: the explosion copy "explodecopy" one unit above it, and the enemy removed
    // at the end of the frame. Only the first call acts. Not answered as a message: "die" is
    // the hero's, and takes a position.
    void die();

    static void describe(engine::ClassTable<OfficeEnemy>& t) {
        t.setting("isMoveL", &OfficeEnemy::isMoveL);
        t.setting("isMoveR", &OfficeEnemy::isMoveR);
        t.message("changeDir", &OfficeEnemy::changeDir);
    }

  private:
    struct Surroundings {
        bool wallLeft = false;
        bool wallRight = false;
        bool groundLeft = false;
        bool groundRight = false;
    };

    engine::Routine turn(std::string dir);
    void checkGroundBelow(const engine::Physics2D* physics);
    Surroundings probeAround(const engine::Physics2D& physics) const;
    void startTurnIfBlocked(const Surroundings& around);
    void walk();
    bool hasDirection() const { return isMoveL || isMoveR; }
    // Walks the way it went before a fall or a freeze (right when none is remembered).
    void resumeDirection();
    void applyFacing();
    void setWalking(bool walking);
    void leaveExplosion();
};
