#pragma once
// The saved-preferences store the game reads and writes: the running world's Preferences
// service. Code that runs without one (a plain record used outside a world) gets a store of its
// own that lasts until the process ends.

namespace engine {
class Preferences;
}

engine::Preferences& savedPreferences();
