#pragma once
// The game's answer to the headless runner's questions: the game-data record's fields and the
// play scene controller's flags.

#include "app/PlayStateProbe.h"

namespace app {

class GamePlayState : public PlayStateProbe {
  public:
    nlohmann::json gameRecord() const override;
    PlayFlags playFlags() const override;
};

}  // namespace app
