/*
 * Fills a World with its services in a fixed order. Each backend comes from the caller or, where
 * the caller left a null pointer, from a default: the null audio backend, or the plain Preferences
 * and Application classes. The backends arrive by value and are moved into the world, which owns
 * them from then on.
 */
#include "app/GameServices.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerVolumes.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"

namespace app {

void installGameServices(engine::World& world, ServiceBackends backends) {
    world.emplace<engine::Input>();
    world.emplace<engine::UISystem>(world);
    world.emplace<engine::Physics2D>(world);
    world.emplace<engine::TriggerVolumes>(world);
    // The default is made here rather than by the caller because it needs this world's clock.
    if (!backends.audio) {
        backends.audio = std::make_unique<engine::NullAudioBackend>(
            world.time(), engine::AssetFolder::current().root());
    }
    world.provide<engine::AudioBackend>(std::move(backends.audio));
    world.emplace<engine::Renderer>(world);
    world.provide<engine::Preferences>(backends.preferences
                                           ? std::move(backends.preferences)
                                           : std::make_unique<engine::Preferences>());
    world.provide<engine::Application>(backends.application
                                           ? std::move(backends.application)
                                           : std::make_unique<engine::Application>());
}

}  // namespace app
