/*
 * Sets up a world with test services and clears the static records that outlive it. Services are
 * provided first, then the records are reset, then the scene names are registered. The destructor
 * resets the records again, so what one test leaves in them does not reach the next.
 */
#include "support/GameWorld.h"

#include "audio/GameManager.h"
#include "audio/musicScript.h"
#include "engine/platform/Application.h"
#include "state/GameData.h"

namespace test {
namespace {

void resetProcessRecords() {
    GameData::resetInstanceForTests();
    GameManager::resetInstanceForTests();
    musicScript::loaded = false;
}

}  // namespace

// `world` is declared ahead of the reference members, so it already exists when their initialisers
// ask it for services.
GameWorld::GameWorld(std::unique_ptr<engine::Preferences> store)
    : prefs(world.provide<engine::Preferences>(store ? std::move(store)
                                                     : std::make_unique<engine::Preferences>())),
      audio(static_cast<engine::NullAudioBackend&>(
          world.provide<engine::AudioBackend>(std::make_unique<engine::NullAudioBackend>(
              world.time(), TURNABOUT_SOURCE_DIR "/assets")))),
      input(world.emplace<engine::Input>()) {
    world.emplace<engine::Application>();
    resetProcessRecords();
    for (const char* name : {"MainMenu", "LevelMenu", "Game", "helpMenu"}) {
        world.scenes().add(name, [](engine::World&) {});
    }
    world.scenes().alias("mainMenu",
                         "MainMenu");  // the main menu reports "MainMenu", as in the game
}

GameWorld::~GameWorld() {
    resetProcessRecords();
}

void GameWorld::enter(const std::string& name) {
    // A name that is already registered keeps its builder; only an unknown one gets an empty
    // scene.
    if (!world.scenes().contains(name)) {
        world.scenes().add(name, [](engine::World&) {});
    }
    world.loadSceneNow(name);
}

std::vector<std::string> GameWorld::played() const {
    std::vector<std::string> names;
    for (const engine::AudioEvent& event : audio.events()) {
        if (event.kind == engine::AudioEvent::Kind::Play) {
            names.push_back(event.clip);
        }
    }
    return names;
}

void GameWorld::tap(engine::Key key) {
    // Both events come before the single step, so one frame has to deal with the press and the
    // release together.
    input.keyDown(key);
    input.keyUp(key);
    world.step();
}

}  // namespace test
