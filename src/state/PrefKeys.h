#pragma once
// Every saved-preference key the game writes or reads. Keys that carry a level index end in the
// index in plain decimal ("levelScore_" + 0 is level 1's best score).

#include <string>

namespace PrefKeys {

inline constexpr const char* kLevelScorePrefix = "levelScore_";  // int: best score per level
inline constexpr const char* kLevelStarPrefix = "levelStar_";    // int: best stars (0-3)
inline constexpr const char* kLevelPassed = "levelPassed";       // int: levels passed in order
inline constexpr const char* kSound = "sound";                   // int: 1 = music muted
inline constexpr const char* kSfx = "sfx";                       // int: 1 = effects muted
inline constexpr const char* kButtonTran = "buttonTran";         // float: button transparency

inline std::string levelScore(int index) {
    return kLevelScorePrefix + std::to_string(index);
}
inline std::string levelStar(int index) {
    return kLevelStarPrefix + std::to_string(index);
}

}  // namespace PrefKeys
