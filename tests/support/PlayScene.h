#pragma once
// A play scene built in code around the controller: "Main" with MainScript, the level label,
// the pause panel and the win board with its buttons, title, doors and stars, laid out as the
// play prefab lays them out. Used by the controller's and the panels' tests.

#include <string>

#include "engine/platform/Preferences.h"
#include "play/MainScript.h"
#include "support/GameWorld.h"

namespace test {

// Counts the writes that reach the store, so that a value stored again can be seen.
class CountingPreferences : public engine::Preferences {
  public:
    int writes = 0;

  protected:
    void changed() override { ++writes; }
};

class PlayScene : public GameWorld {
  public:
    // Enters `scene` (e.g. "level3") with the play objects and runs its first frame.
    explicit PlayScene(const std::string& scene);

    CountingPreferences& counted;
    MainScript* main = nullptr;

    engine::GameObject& object(const std::string& name) const;
    const std::string& text(const std::string& objectName) const;
};

}  // namespace test
