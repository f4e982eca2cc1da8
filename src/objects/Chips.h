#pragma once
// Chips: a piece of crate debris. The play scene keeps two hidden templates, "chip00" and
// "chip01" (a kinematic Rigidbody2D and a disabled SpriteRenderer on the same object, no
// collider, so the pieces fall through the level); a bursting crate copies them and names the
// copies "chip". Only an object named exactly "chip" is launched: before its first frame it
// turns dynamic and visible, gets one upward force for the next physics step and a small turn.
// Every object with the behaviour, templates included, leaves the scene once it is below
// height kFallOutY.
//
// The throws are drawn from the World's GameRandom: the same run throws them the same way.

#include "engine/core/Behaviour.h"

class Chips : public engine::Behaviour<Chips> {
  public:
    static constexpr const char* kClassName = "Chips";
    static constexpr const char* kLaunchedName = "chip";
    static constexpr float kFallOutY = -5;

    // Force ranges, lower bound included, upper excluded, and the turn in whole degrees.
    static constexpr int kForceXLow = -100, kForceXHigh = 100;
    static constexpr int kForceYLow = 100, kForceYHigh = 200;
    static constexpr int kTurnLow = 2, kTurnHigh = 10;

    // The launch rule.
    void start() override;
    // The fall-out rule.
    void update() override;
};
