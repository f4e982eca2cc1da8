#pragma once
// Officebox: a breakable crate with a solid 2D collider on its own object (the prefab puts it
// on layer 1, where the hero's and the enemies' probes see it). When the hero or an enemy stands on
// it (its centre more than 0.4 above the crate's and less than 0.5 to the side), the Animator's int
// "State" turns 1, and one second later the crate bursts: copies of the scene's debris templates
// "chip00" and "chip01", named "chip", appear where it stood (see Chips), a click sounds ("kata")
// and the crate is removed, so whoever stood on it falls. It cracks once; the burst comes whether
// or not the body stays. A missing template makes no piece.

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class Officebox : public engine::Behaviour<Officebox> {
  public:
    static constexpr const char* kClassName = "Officebox";
    static constexpr float kAboveToCrack = 0.4f;   // strictly more
    static constexpr float kBesideToCrack = 0.5f;  // strictly less
    static constexpr double kCrackSeconds = 1.0;

    engine::Ref<engine::Animator> animator;  // on the crate's own object
    bool beWalked = false;                   // it has started to crack

    void start() override;
    // The weight rule, every physics step of a continuing contact.
    void onCollisionStay2D(const engine::Collision2D& collision) override;

    // Bursts into debris and removes the crate at the end of the frame.
    void destroyMe();

    static void describe(engine::ClassTable<Officebox>& t) {
        t.message("destroyMe", &Officebox::destroyMe);
    }

  private:
    bool standsOnTop(const engine::GameObject& other) const;
    engine::Routine crack();
    void leavePiece(const char* templateName);
};
