#pragma once
// The engine services a game world runs with, installed in the one order every run uses:
// Input, UISystem, Physics2D, TriggerVolumes, the audio backend, the Renderer, then the saved
// preferences and the application. Headless runs and the window differ only in the backends.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"

namespace engine {
class World;
}

namespace app {

struct ServiceBackends {
    std::unique_ptr<engine::AudioBackend> audio;  // nullptr: the null backend
    std::unique_ptr<engine::Preferences> preferences;
    std::unique_ptr<engine::Application> application;
};

void installGameServices(engine::World& world, ServiceBackends backends);

}  // namespace app
