#include "objects/GameRandom.h"

#include "engine/core/World.h"

GameRandom& GameRandom::of(engine::World& world) {
    if (GameRandom* existing = world.service<GameRandom>()) {
        return *existing;
    }
    return world.emplace<GameRandom>();
}

int GameRandom::range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // The spans asked for are tiny next to 2^32, so the remainder's bias is far below notice.
    const auto span = static_cast<std::uint32_t>(high - low);
    return low + static_cast<int>(bits_() % span);
}
