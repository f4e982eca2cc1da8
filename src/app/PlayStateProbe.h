#pragma once
// PlayStateProbe: what the headless runner reports of the game's own state. The game installs
// its implementation on the World (world.provide<app::PlayStateProbe>(...)) when it registers its
// scenes; without one the end state shows an empty game record and every flag false.

#include <nlohmann/json.hpp>

#include "engine/core/Service.h"

namespace app {

// The play scene controller's class-wide flags.
struct PlayFlags {
    bool isPaused = false;
    bool isWin = false;
    bool isFail = false;
};

class PlayStateProbe : public engine::Service {
  public:
    // The game-data record's fields by name, e.g. {"cLevel": 0, "timeElasped": 12, ...}.
    virtual nlohmann::json gameRecord() const = 0;
    virtual PlayFlags playFlags() const = 0;
};

}  // namespace app
