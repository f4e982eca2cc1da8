/*
 * Plays and stops music and sound effects through the musicScript pool on the scene object named
 * "music". That object is looked up in init(), and until it is found the play calls do nothing.
 * Effects are tracked by name in sfxdic and by source in currentSFX, while the background track is
 * kept in bgMusic with its name in musicName. The two settings in GameData read the other way
 * round from their names: 0 lets sound play and any other value mutes it.
 */
#include "audio/GameManager.h"

#include "audio/musicScript.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "state/GameData.h"
#include "state/ProcessRecord.h"
#include "state/SavedPreferences.h"

namespace {

musicScript* poolOf(const engine::ObjectRef& music) {
    return music ? music->getComponent<musicScript>() : nullptr;
}

}  // namespace

GameManager& GameManager::getInstance() {
    return ProcessRecord<GameManager>::get();
}

void GameManager::resetInstanceForTests() {
    ProcessRecord<GameManager>::reset();
}

// The saved progress is loaded last, so that it lands on the freshly reset record instead of being
// wiped by it.
void GameManager::init() {
    GameData& data = GameData::getInstance();
    data.resetData();
    CacheInterestial();
    engine::World* world = engine::World::current();
    music = world ? world->find("music") : nullptr;
    data.loadProgress(savedPreferences());
}

// Clip names are relative to the sound folder and joined with a single backslash, so "walk" is
// asked for as sound\walk. Without a current world or an audio service the result is null.
std::shared_ptr<const engine::AudioClip> GameManager::loadClip(const std::string& name) const {
    engine::World* world = engine::World::current();
    engine::AudioBackend* audio = world ? world->service<engine::AudioBackend>() : nullptr;
    return audio ? audio->loadClip("sound\\" + name) : nullptr;
}

engine::AudioSource* GameManager::playSfx(const std::string& str) {
    musicScript* pool = poolOf(music);
    if (!pool) {
        return nullptr;
    }
    std::shared_ptr<const engine::AudioClip> clip = loadClip(str);
    if (GameData::getInstance().isSfxOn != 0) {
        return nullptr;
    }
    engine::AudioSource* source = pool->PlayAudioClip(clip, false);
    if (!source) {
        return nullptr;
    }
    // A mark of 1 means the name was started and not stopped through this class since.
    // isPlayingSfx answers from this mark, not from the source itself.
    auto mark = sfxdic.find(str);
    if (mark != sfxdic.end() && mark->second == 1) {
        return source;  // only the first source of a name is recorded
    }
    currentSFX.emplace_back(source);
    sfxdic[str] = 1;
    if (str == "walk") {
        cWalk = source;
    }
    return source;
}

void GameManager::playMusic(const std::string& str, bool isforce) {
    // Asking for the track that is already set leaves it running instead of starting it over,
    // unless the caller forces it.
    if (!isforce && bgMusic && musicName == str) {
        return;
    }
    musicScript* pool = poolOf(music);
    if (!pool) {
        return;
    }
    std::shared_ptr<const engine::AudioClip> clip = loadClip(str);
    // Tested before the old track is stopped, so a muted call leaves the current one alone.
    if (GameData::getInstance().isSoundOn != 0) {
        return;
    }
    if (bgMusic) {
        bgMusic->stop();
    }
    engine::AudioSource* source = pool->PlayAudioClip(clip, true);
    // True only for names that begin with "bg": "bg1" becomes the background track, while "win"
    // plays without being recorded as one.
    if (str.rfind("bg", 0) == 0) {
        bgMusic = source;
        musicName = str;
    }
}

void GameManager::stopBGMusic() {
    if (bgMusic) {
        bgMusic->stop();
        // Forgetting the name lets playMusic start the same track again without force, since
        // bgMusic itself stays set.
        musicName.clear();
    }
}

void GameManager::stopAllSFX() {
    for (const engine::Ref<engine::AudioSource>& source : currentSFX) {
        if (source) {
            source->stop();
        }
    }
    // Both are cleared together, so that the next play of each name is recorded anew.
    currentSFX.clear();
    sfxdic.clear();
}

bool GameManager::isPlayingSfx(const std::string& str) const {
    auto mark = sfxdic.find(str);
    return mark != sfxdic.end() && mark->second == 1;
}

// An empty name stops the first audio source found under the music object. Otherwise only the
// first source whose clip has that name is stopped, and nothing happens when none matches.
void GameManager::stopMusic(const std::string& name) {
    if (!music) {
        return;
    }
    std::vector<engine::AudioSource*> sources =
        music->getComponentsInChildren<engine::AudioSource>(true);
    if (name.empty()) {
        if (!sources.empty()) {
            sources.front()->stop();
        }
        return;
    }
    for (engine::AudioSource* source : sources) {
        if (!source->clip || source->clip->name() != name) {
            continue;
        }
        source->stop();
        if (auto mark = sfxdic.find(name); mark != sfxdic.end()) {
            // A mark of 0 counts the same as no mark, both in playSfx and in isPlayingSfx.
            mark->second = 0;
            if (name == "walk" && cWalk) {
                cWalk->stop();
                cWalk = nullptr;
            }
        }
        return;
    }
}

void GameManager::toggleSound() {
    GameData::getInstance();
}

// Starts from true, so having no current world gives the same answer as a scene without a
// "toggleMusic" object.
void GameManager::setToggleState() {
    noToggleSound = true;
    engine::World* world = engine::World::current();
    if (world && world->find("toggleMusic")) {
        noToggleSound = false;
    }
}

void GameManager::initAds() {
    CacheInterestial();
}

void GameManager::CacheInterestial() {
    // The ad controller keeps its own interstitial loaded; nothing to do here.
}

void GameManager::showBanner() {
    // The ad controller shows its banner for the whole run; nothing to do here.
}

void GameManager::hideBanner(bool) {
    // The banner stays for the whole run; nothing to do here.
}

void GameManager::ShowInterestitial() {
    engine::log().line("showing ADS...");
}

void GameManager::submitGameCenter() {
    if (isAuthored) {
        GameData::getInstance();
    }
}
