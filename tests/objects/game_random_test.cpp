/*
 * Checks the random source that a world hands out. All draws but those for empty ranges use the
 * range -100 to 100, on which the expected bounds and counts rest. Worlds are made afresh in each
 * test, since the generator's position belongs to its world.
 */
#include "objects/GameRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/World.h"

namespace {

std::vector<int> draws(GameRandom& random, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(random.range(-100, 100));
    }
    return out;
}

}  // namespace

TEST(GameRandom, DrawsEveryWholeNumberOfTheRangeAndNothingElse) {
    engine::World world;
    std::set<int> seen;
    for (int value : draws(GameRandom::of(world), 20000)) {
        ASSERT_GE(value, -100);
        ASSERT_LT(value, 100);
        seen.insert(value);
    }
    // From -100 up to but not including 100 there are 200 values. With 20000 draws, about 100 fall
    // on each.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(GameRandom, EveryFreshWorldDrawsTheSameSequence) {
    std::vector<int> first, second;
    {
        engine::World world;
        first = draws(GameRandom::of(world), 50);
    }
    {
        engine::World world;
        second = draws(GameRandom::of(world), 50);
    }
    EXPECT_EQ(first, second);
    // A generator stuck on a few values would pass the equality above. Fifty draws from 200 values
    // may repeat some, so 40 is the bar.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 40u);
}

TEST(GameRandom, AWorldKeepsOneGeneratorWhoseDrawsRunOn) {
    engine::World fresh;
    const std::vector<int> sequence = draws(GameRandom::of(fresh), 2);

    engine::World world;
    GameRandom& random = GameRandom::of(world);
    EXPECT_EQ(&GameRandom::of(world), &random);
    EXPECT_EQ(random.range(-100, 100), sequence[0]);
    EXPECT_EQ(GameRandom::of(world).range(-100, 100), sequence[1]);
}

TEST(GameRandom, AnEmptyRangeGivesItsLowerBound) {
    engine::World world;
    EXPECT_EQ(GameRandom::of(world).range(5, 5), 5);
    EXPECT_EQ(GameRandom::of(world).range(5, 4), 5);
}
