/*
 * Returns the current world's store, or one static fallback shared by callers when the world or
 * its service is absent.
 */
#include "state/SavedPreferences.h"

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

engine::Preferences& savedPreferences() {
    if (engine::World* world = engine::World::current()) {
        if (engine::Preferences* prefs = world->service<engine::Preferences>()) {
            return *prefs;
        }
    }
    static engine::Preferences unsaved;
    return unsaved;
}
