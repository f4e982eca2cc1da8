#pragma once
// GameData: the one process-wide record of the game's state: the level being played, the level
// timer's count, the last attempt's score and stars, the level's reference score, the progress
// loaded from the saved preferences and the two mute flags. Created on first use and kept for the
// whole run; other classes read and write its fields directly.

#include <vector>

#include "engine/core/Lifetime.h"
#include "state/ProcessRecord.h"

class MainScript;

namespace engine {
class Preferences;
}

class GameData {
  public:
    static constexpr int TOTAL_LEVEL = 24;  // scored levels: their scores make up the total
    static constexpr int totalLevel = 30;   // level buttons and star entries

    int cLevel = 0;       // level index, 0-based: the play scene of index i is "level" + (i+1)
    int interval = 1;     // seconds between level-timer ticks
    int timeElasped = 0;  // whole seconds counted by the level timer
    int cLevelStar = 0;   // stars (0-3) of the attempt just finished
    int cLevelScore = 0;  // score of the attempt just finished
    engine::Ref<MainScript> main;  // the controller of the play scene now running
    std::vector<int> lvStar;       // best stars per level index (see loadProgress)
    int levelPassed = 0;           // levels passed in order
    int isSoundOn = 0;             // music mute: nonzero means muted, despite the name
    int isSfxOn = 0;               // effects mute: nonzero means muted
    int bestScore = 0;             // sum of the best scores of the first TOTAL_LEVEL levels
    int itemCarry = 0;             // door keys carried in this level; a key is never used up
    int bestScoreBase = 0;         // the current level's reference score

    // The record, created (with init) on the first call.
    static GameData& getInstance();
    // Drops the record so that the next getInstance makes a fresh one (tests only).
    static void resetInstanceForTests();

    // Prepares the record for the scene that has just become active: the level index from a
    // "level"N name, the timer, the reference score and the keys (see the .cpp).
    void resetData();
    // The reference score of cLevel.
    void setLevelData();
    // Reads the saved progress and mute flags: the total of the first TOTAL_LEVEL best scores,
    // levelPassed, totalLevel star counts appended to lvStar (the list grows by 30 on every load;
    // entries 0 to 29 are the ones read and updated), and the two mute flags.
    void loadProgress(const engine::Preferences& prefs);

    // The reference score of a level index: the table, 262 for 24, 570 for 25-31, else 590.
    static int referenceScore(int levelIndex);
    // Stars for a score against a reference score B: 3 from B-5, 2 from B-15, 1 from B-20, else 0.
    static int starsFor(int score, int reference);
    // The score of an attempt that counted `seconds`: 300 - seconds, never below 0.
    static int scoreFor(int seconds);

  private:
    friend class ProcessRecord<GameData>;
    void init();
};
