#pragma once
// A world set up like the game's, with in-memory preferences, the null audio backend and
// input, and a fresh copy of every process-wide record, for tests of the game's components.

#include <memory>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"

namespace test {

class GameWorld {
  public:
    // Registers an empty scene under each name the game loads, so scene changes can be seen.
    // The preferences store is `store`, or a plain in-memory one.
    explicit GameWorld(std::unique_ptr<engine::Preferences> store = nullptr);
    ~GameWorld();

    engine::World world;
    engine::Preferences& prefs;
    engine::NullAudioBackend& audio;
    engine::Input& input;

    // Makes `name` the active scene now (registering an empty scene under it if needed).
    void enter(const std::string& name);
    // Names of the clips that started playing, oldest first.
    std::vector<std::string> played() const;
    // Presses and releases `key` over the next frame and runs that frame.
    void tap(engine::Key key);
};

}  // namespace test
