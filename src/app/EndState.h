#pragma once
// The end state of a headless run, one JSON object:
//   scene    the active scene's name
//   frames   frames run
//   time     game time in seconds (it stands still while the game is paused)
//   game     the game-data record's fields, from the PlayStateProbe ({} without one)
//   flags    {"isPaused", "isWin", "isFail"}, from the PlayStateProbe (false without one)
//   prefs    every stored preference key with its value
//   objects  for each watched name: {"position": [x, y, z], "angle": z angle in degrees,
//            "active": active in the hierarchy}, for the first object of that name in hierarchy
//            order, active or not; null when there is none
//   log      the log lines written during the run, warnings and errors with their prefix
// Numbers held as float print as the shortest decimal that reads back as the same float.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// `firstLogEntry` is the index of the first entry of engine::log() written during the run.
nlohmann::json endState(const engine::World& world, std::uint64_t frames,
                        const std::vector<std::string>& watch, std::size_t firstLogEntry);

}  // namespace app
