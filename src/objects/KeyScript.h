#pragma once
// KeyScript: the spinning key, a display pickup that counts nothing and unlocks nothing. Its
// object carries a 3D TriggerVolume and a child "key", the picture, which turns by 5 degrees
// about its own vertical axis every physics step (a fixed rate per step, not per second). The
// hero's sensor (a volume tagged "Player") overlapping the trigger with its centre less than
// 0.5 to the side of the key's picks it up once: "getKey" plays and the key is parked at
// kParkedAt, far outside the level, where it stays in the scene and keeps turning.

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class KeyScript : public engine::Behaviour<KeyScript> {
  public:
    static constexpr const char* kClassName = "KeyScript";
    static constexpr float kTurnPerStep = 5;  // degrees about local y
    static constexpr float kReach = 0.5f;     // the hero's centre must be nearer than this
    static constexpr engine::Vec3 kParkedAt{0, 100, 0};

    engine::ObjectRef mykey;  // the child "key"
    bool isOver = false;      // picked up: later overlaps do nothing

    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::TriggerVolume& other) override;
};
