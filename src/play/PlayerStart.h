#pragma once
// PlayerStart: where a level places the hero. The level map puts one in the level; when the
// scene is built it moves "Player" (which the play prefab holds outside the turning world) to
// its own position, keeping the hero's depth.

#include "engine/core/Behaviour.h"

class PlayerStart : public engine::Behaviour<PlayerStart> {
  public:
    static constexpr const char* kClassName = "PlayerStart";
    void awake() override;
};
