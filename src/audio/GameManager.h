#pragma once
// GameManager: the process-wide service through which the game makes sound. It plays effects and
// looping music by name on the audio source pool of the persistent "music" object, remembers the
// effects it started so that they can be stopped together, keeps the current background music
// so that asking for it again does not restart it, and honours the two mute flags of GameData.
// It also carries the ad and leaderboard entry points the scenes call.
//
// Every stored reference is weak: a source destroyed by the pool's recycling, or the "music"
// object gone with a scene, reads as empty and the call does nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class GameManager {
  public:
    engine::ObjectRef music;  // the "music" object with the source pool
    std::vector<engine::Ref<engine::AudioSource>> currentSFX;  // first source of each effect
    std::map<std::string, int> sfxdic;         // effect name -> 1 marked playing, 0 marked stopped
    engine::Ref<engine::AudioSource> cWalk;    // the source of the "walk" effect
    engine::Ref<engine::AudioSource> bgMusic;  // the source of the background music
    std::string musicName;                     // the background music's name, "" for none
    bool noToggleSound = false;                // the current scene has no "toggleMusic" object
    bool isAuthored = false;                   // the leaderboard sign-in has succeeded

    // The manager, created (and init run) on the first call.
    static GameManager& getInstance();
    // Drops the manager so that the next getInstance makes a fresh one (tests only).
    static void resetInstanceForTests();

    // Finds "music", loads the saved progress and mute flags into GameData and asks for the
    // leaderboard sign-in. Runs at creation and each time the level select starts.
    void init();

    // Plays effect `str` once; returns its source, or nullptr when muted, unknown or no pool.
    engine::AudioSource* playSfx(const std::string& str);
    // Starts looping music `str`; unless `isforce`, the current background music is not
    // restarted. Names beginning with "bg" become the background music.
    void playMusic(const std::string& str, bool isforce);
    void stopBGMusic();
    void stopAllSFX();
    bool isPlayingSfx(const std::string& str) const;
    // Stops the first source of the pool whose clip is named `name`; "" stops the pool's first.
    void stopMusic(const std::string& name);
    // Makes sure the game data exists.
    void toggleSound();
    void setToggleState();

    // Ad entry points, which leave the ad network to the ad controller.
    void initAds();
    void CacheInterestial();
    void showBanner();
    void hideBanner(bool isHidden);
    void ShowInterestitial();

    // The leaderboard's score-report point: reports nothing, as the leaderboard gets no scores.
    void submitGameCenter();

  private:
    // The clip named `name` in the sound folder, looked up anew on every play.
    std::shared_ptr<const engine::AudioClip> loadClip(const std::string& name) const;
};
