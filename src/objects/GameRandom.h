#pragma once
// GameRandom: the game's source of chance (the debris throws). A fixed-seed generator kept by
// the World, never seeded from the clock, so a headless run with the same level and input
// script throws every piece the same way each time. It installs itself on the World on first
// use, like the tweens, and lives as long as the World: the draws run on across scene loads.
// The draws are made from the generator's bits alone, so they are the same with every standard
// library.

#include <cstdint>
#include <random>

#include "engine/core/Service.h"

namespace engine {
class World;
}

class GameRandom : public engine::Service {
  public:
    static constexpr std::uint32_t kSeed = 0x7a3b5c1du;

    // The world's generator, installed with kSeed when there is none yet.
    static GameRandom& of(engine::World& world);

    // A whole number from `low` (included) to `high` (excluded); `low` when the
    // range is empty.
    int range(int low, int high);

  private:
    std::mt19937 bits_{kSeed};
};
