#pragma once
// MoveButtons: the on-screen controls, one on each of the button objects "btnLeft", "btnRight",
// "btnJump" and "btnOpen" (each with a UI element that catches the pointer), told apart by the
// object's name. Left and right hold while pressed; jump sends "jump" to "Player" on the press;
// open sends "openDoor" to "_other" and everything under it on the release, wherever the
// finger is lifted. Every button writes HeroPlayer::tx every frame from the two shared flags
// (right wins when both are held), so the hero reads one input whatever drives it.
//
// The flags are cleared when a button starts: all four must be active when the scene starts,
// or a button shown later would drop a direction held at that moment.

#include "engine/core/Behaviour.h"

class MoveButtons : public engine::Behaviour<MoveButtons> {
  public:
    static constexpr const char* kClassName = "MoveButtons";

    // Shared by all the buttons.
    static inline bool isMoveL = false;  // the left button is held
    static inline bool isMoveR = false;  // the right button is held

    engine::ObjectRef player;  // the hero, "Player"

    void start() override;
    void update() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
};
