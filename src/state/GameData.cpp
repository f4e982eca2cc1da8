/*
 * Holds the level state and turns elapsed seconds into a score and stars. resetData derives the
 * level index from the scene name, and the reference score follows from that index. An attempt of
 * 12 seconds scores 288, which against a reference of 295 earns two stars.
 */
#include "state/GameData.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "state/PrefKeys.h"
#include "state/ProcessRecord.h"

namespace {

constexpr std::array<int, 25> kReferenceScores = {
    295, 295, 296, 294, 293, 291, 285, 284, 289, 295, 281, 279,  // levels 1-12
    269, 284, 263, 276, 248, 270, 282, 264, 262, 284, 282, 263,  // levels 13-24
    262,                                                         // level 25
};

}  // namespace

GameData& GameData::getInstance() {
    return ProcessRecord<GameData>::get();
}

void GameData::resetInstanceForTests() {
    ProcessRecord<GameData>::reset();
}

void GameData::init() {
    lvStar.clear();
}

void GameData::resetData() {
    cLevel = 0;
    const engine::World* world = engine::World::current();
    const std::string scene = world ? world->activeSceneName() : std::string();
    if (scene.size() < 6) {
        return;  // the short "show" scenes keep the timer, reference score and keys
    }
    if (scene.compare(0, 5, "level") == 0) {
        int number = 0;
        const auto [end, error] =
            std::from_chars(scene.data() + 5, scene.data() + scene.size(), number);
        // The rest of the name must be a number that fits an int: "level7" gives index 6, while
        // "level7b" leaves cLevel at the 0 set above.
        if (error == std::errc() && end == scene.data() + scene.size()) {
            cLevel = number - 1;
        }
    }
    timeElasped = 0;
    // Reads cLevel, so it has to come after the scene name is parsed.
    setLevelData();
    itemCarry = 0;
}

void GameData::setLevelData() {
    bestScoreBase = referenceScore(cLevel);
}

void GameData::loadProgress(const engine::Preferences& prefs) {
    int total = 0;
    for (int i = 0; i < TOTAL_LEVEL; ++i) {
        total += prefs.getInt(PrefKeys::levelScore(i));
    }
    levelPassed = prefs.getInt(PrefKeys::kLevelPassed);
    for (int i = 0; i < totalLevel; ++i) {
        lvStar.push_back(prefs.getInt(PrefKeys::levelStar(i)));
    }
    bestScore = total;
    isSoundOn = prefs.getInt(PrefKeys::kSound);
    isSfxOn = prefs.getInt(PrefKeys::kSfx);
}

int GameData::referenceScore(int levelIndex) {
    if (levelIndex >= 0 && levelIndex < static_cast<int>(kReferenceScores.size())) {
        return kReferenceScores[static_cast<std::size_t>(levelIndex)];
    }
    // Indexes 0 to 24 were answered by the table; a negative index gets 590.
    return levelIndex >= 25 && levelIndex <= 31 ? 570 : 590;
}

// With a reference of 295, 290 and up earns three stars, 280 to 289 two, 275 to 279 one, and 274
// none.
int GameData::starsFor(int score, int reference) {
    if (score >= reference - 5) {
        return 3;
    }
    if (score >= reference - 15) {
        return 2;
    }
    return score >= reference - 20 ? 1 : 0;
}

int GameData::scoreFor(int seconds) {
    return seconds > 300 ? 0 : 300 - seconds;
}
