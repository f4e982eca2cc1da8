#pragma once
// MainScript: the controller of a play scene, on the object "Main". It starts the level (level
// index, timer, music, look-ups), counts the level timer, holds the play-state flags that the
// hero, doors, enemies, panels and buttons consult, and carries out the level operations: the
// pause menu, replay, next level, back to the main menu, and the win sequence with the saving
// of score and progress.

#include "engine/core/Behaviour.h"

class musicScript;

class MainScript : public engine::Behaviour<MainScript> {
  public:
    static constexpr const char* kClassName = "MainScript";

    // Process-wide play state, cleared when a play scene starts.
    static inline bool isPaused = false;  // the timer is stopped; the panel shows "paused"
    static inline bool isWin = false;     // the level has been won
    static inline bool isFail = false;    // the hero has died in this attempt

    engine::ObjectRef mainCamera;            // "gameCamera", which answers "zoom"
    engine::Ref<::musicScript> musicScript;  // the pool of the "music" object, if any
    engine::ObjectRef menu;                  // "PanelMenu", hidden on the first frame it is seen

    void start() override;
    void update() override;

    // One tick of the level timer: counts a second unless the level is won or paused.
    void TimeUpdate();
    // Shows or hides the panel and passes `type` to it (0 pause, 1 level clear, 2 level failed).
    void showMenu(int type);
    void pauseGame(bool lockme);
    void resumeGame();
    void nextLevel();
    void backMenu();
    void gameReplay();
    // Starts the win presentation; a second call, or a call after the hero died, does nothing.
    void gameWinUI();
    // Saves a won level's score and progress.
    void gameWin();
    void tweenOver();
    void panelup();

    static void describe(engine::ClassTable<MainScript>& t) {
        t.message("TimeUpdate", &MainScript::TimeUpdate);
        t.message("showMenu", &MainScript::showMenu);
        t.message("pauseGame", &MainScript::pauseGame);
        t.message("resumeGame", &MainScript::resumeGame);
        t.message("nextLevel", &MainScript::nextLevel);
        t.message("backMenu", &MainScript::backMenu);
        t.message("gameReplay", &MainScript::gameReplay);
        t.message("gameWinUI", &MainScript::gameWinUI);
        t.message("gameWin", &MainScript::gameWin);
        t.message("tweenOver", &MainScript::tweenOver);
        t.message("panelup", &MainScript::panelup);
    }

    // The scene name of a level index: "level" + (index + 1).
    static std::string sceneOfLevel(int levelIndex);
    // The controller on the scene object "Main", or nullptr when the scene has none.
    static MainScript* of(const engine::World& world);

  private:
    void findSceneObjects();
    void chooseMusic();
    void nameTraps();
    void slideInWinBoard();
};
