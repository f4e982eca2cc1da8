#pragma once
// LevelCheck: what a level designer runs on a map before playing it (`turnabout --check-level
// FILE`). It reads the Tiled map and reports, one line each and naming the object by name and
// id, what cannot work in the game:
//   - an object without a class, or of a class that has no level prefab;
//   - a linked door (OfficeLinkDoor) whose pairing number (DoorType) no other door has, other
//     than 0 (the exit) and 10 (a locked door); or a number shared by more than two doors;
//   - no hero start (an object of the class PlayerStart);
//   - an object whose centre lies outside the map;
//   - an object property that refers to an object the map does not have;
// and, when none of these is found, anything else that stops the level from loading into the
// play prefab (a wrong property type, a missing tileset image, ...).

#include <filesystem>
#include <ostream>

#include "engine/platform/AssetFolder.h"
#include "engine/data/ComponentRegistry.h"

namespace devtools {

class LevelCheck {
  public:
    static constexpr int kSound = 0;       // nothing found
    static constexpr int kFaulty = 1;      // problems were reported
    static constexpr int kUnreadable = 2;  // the file is missing, not JSON or not a usable map
    static constexpr const char* kHeroStartClass = "PlayerStart";
    static constexpr const char* kDoorClass = "OfficeLinkDoor";
    static constexpr const char* kDoorNumber = "DoorType";

    // `registry` (the game's components) must outlive the check.
    LevelCheck(const engine::ComponentRegistry& registry, engine::AssetFolder assets);

    // Checks the map, writes the problems and a closing line to `out`, returns kSound, kFaulty
    // or kUnreadable.
    int run(const std::filesystem::path& mapFile, std::ostream& out) const;

  private:
    const engine::ComponentRegistry& registry_;
    engine::AssetFolder assets_;
};

}  // namespace devtools
