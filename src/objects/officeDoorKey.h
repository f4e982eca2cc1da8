#pragma once
// officeDoorKey: the door key, a 2D trigger (BoxCollider2D, isTrigger) on its own object. The
// hero (a collider tagged "Player") touching it plays "getKey", adds one to GameData::itemCarry
// and removes the key at the end of the frame. Locked doors open while the count is above 0;
// nothing lowers it within a level.
//
// Keep the key on a layer outside the probes' mask 11 (the prefab uses layer 4): a trigger on
// layers 0, 1 or 3 would stop the hero's walk like a wall and read as ground to the enemies.

#include "engine/core/Behaviour.h"

class officeDoorKey : public engine::Behaviour<officeDoorKey> {
  public:
    static constexpr const char* kClassName = "officeDoorKey";

    void onTriggerEnter2D(engine::Collider2D& other) override;
};
