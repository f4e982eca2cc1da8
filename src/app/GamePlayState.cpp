/*
 * Copies GameData's fields into JSON under their own names, and MainScript's class-wide flags into
 * a PlayFlags, reading both afresh at each call.
 */
#include "app/GamePlayState.h"

#include "play/MainScript.h"
#include "state/GameData.h"

namespace app {

nlohmann::json GamePlayState::gameRecord() const {
    const GameData& d = GameData::getInstance();
    // The main entry holds the name of its game object, or JSON null while d.main is unset, so the
    // key is present either way.
    return {{"cLevel", d.cLevel},
            {"interval", d.interval},
            {"timeElasped", d.timeElasped},
            {"cLevelStar", d.cLevelStar},
            {"cLevelScore", d.cLevelScore},
            {"main", d.main ? nlohmann::json(d.main->gameObject().name()) : nlohmann::json()},
            {"lvStar", d.lvStar},
            {"levelPassed", d.levelPassed},
            {"isSoundOn", d.isSoundOn},
            {"isSfxOn", d.isSfxOn},
            {"bestScore", d.bestScore},
            {"itemCarry", d.itemCarry},
            {"bestScoreBase", d.bestScoreBase}};
}

PlayFlags GamePlayState::playFlags() const {
    return {MainScript::isPaused, MainScript::isWin, MainScript::isFail};
}

}  // namespace app
