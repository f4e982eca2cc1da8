/*
 * Runs a level from its start to its result: it resets the shared state, counts the time, handles
 * the menu and chooses the next scene. start registers this object in GameData, which is how
 * HeroPlayer reaches gameReplay after a death. isWin and isFail are class-wide flags that the hero
 * also reads or sets, and whichever comes first blocks the other outcome in gameWinUI and in
 * HeroPlayer::die. Showing a win and saving it are separate steps: gameWinUI runs the animations,
 * gameWin writes the score and the progress.
 */
#include "play/MainScript.h"

#include "audio/GameManager.h"
#include "audio/musicScript.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/PanelMenu.h"
#include "state/GameData.h"
#include "state/PrefKeys.h"
#include "state/SavedPreferences.h"

std::string MainScript::sceneOfLevel(int levelIndex) {
    // Level indices count from 0 and scene names from 1, so index 0 is "level1" and index 6 is
    // "level7".
    return "level" + std::to_string(levelIndex + 1);
}

MainScript* MainScript::of(const engine::World& world) {
    engine::GameObject* main = world.find("Main");
    return main ? main->getComponent<MainScript>() : nullptr;
}

void MainScript::start() {
    GameData& data = GameData::getInstance();
    data.main = this;
    data.resetData();
    GameManager& sound = GameManager::getInstance();
    isPaused = false;
    // The result flags outlive a scene load. A win left over from the last level would make
    // HeroPlayer::die return at once, and a leftover failure would block gameWinUI.
    isWin = false;
    isFail = false;
    // This has to come before the musicScript test below, since it sets that reference.
    findSceneObjects();
    sound.setToggleState();
    if (musicScript) {
        sound.CacheInterestial();
    }
    sound.toggleSound();
    chooseMusic();
    invokeRepeating(engine::Message("TimeUpdate"), 0, static_cast<float>(data.interval));
    nameTraps();
}

void MainScript::findSceneObjects() {
    engine::GameObject* music = world().find("music");
    musicScript = music ? music->getComponent<::musicScript>() : nullptr;
    if (engine::GameObject* label = world().find("levelText")) {
        if (engine::Text* text = label->getComponent<engine::Text>()) {
            text->text = "Level: " + std::to_string(GameData::getInstance().cLevel + 1);
        }
    }
    mainCamera = world().find("gameCamera");
}

// Scenes not named here leave the music as it is, so a track started in "level1" is not
// interrupted by this method in "level2".
void MainScript::chooseMusic() {
    GameManager& sound = GameManager::getInstance();
    const std::string& scene = world().activeSceneName();
    if (scene == "show0") {
        sound.stopBGMusic();
    } else if (scene == "level1" || scene == "level7") {
        sound.stopMusic("");
        sound.playMusic("bgmusic", false);
    } else if (scene == "show2") {
        sound.stopMusic("");
        sound.playMusic("seebad", false);
    } else if (scene == "show3") {
        sound.stopMusic("");
    }
}

void MainScript::nameTraps() {
    for (engine::GameObject* object : world().findAllWithTag("enemy")) {
        // "Tile" may stand anywhere in the name. The tag does not change, and HeroPlayer
        // recognises the new name when it collides.
        if (object->name().find("Tile") != std::string::npos) {
            object->setName("trap");
        }
    }
}

void MainScript::update() {
    if (menu) {
        return;
    }
    // The search is repeated on each update until the panel turns up. It finds active objects
    // only, so the panel must start active; it is hidden once its reference is stored, and
    // showMenu reopens it through that reference.
    if (engine::GameObject* panel = world().find("PanelMenu")) {
        menu = panel;
        panel->setActive(false);
    }
}

void MainScript::TimeUpdate() {
    if (isWin || isPaused) {
        return;
    }
    // The count keeps going past a minute: a slower attempt never scores better.
    ++GameData::getInstance().timeElasped;
}

void MainScript::showMenu(int type) {
    PanelMenu* panel = menu ? menu->getComponent<PanelMenu>() : nullptr;
    if (!panel) {
        return;
    }
    if (menu->activeSelf()) {
        // A second call closes the open menu and ends the pause, but after a win or a failure the
        // menu stays open and just takes the new title.
        if (!isWin && !isFail) {
            menu->setActive(false);
            isPaused = false;
        }
    } else {
        menu->setActive(true);
    }
    panel->showMenuTitle(type);
}

void MainScript::pauseGame(bool) {
    isPaused = true;
}

void MainScript::resumeGame() {
    isPaused = false;
    isWin = false;
}

void MainScript::nextLevel() {
    engine::log().line("next level");
    GameData& data = GameData::getInstance();
    if (data.cLevel > GameData::TOTAL_LEVEL) {
        world().loadScene("mainMenu");
        return;
    }
    const std::string next = sceneOfLevel(data.cLevel + 1);
    if (!world().scenes().contains(next)) {
        // No such level is installed: the load reports it, and the level index stays that of
        // the scene still running, so that a retry restarts this level.
        world().loadScene(next);
        return;
    }
    // The index goes up before the load, so that the new scene's start reads its own number. From
    // index 2, the scene is "level4" and the index becomes 3.
    ++data.cLevel;
    world().loadScene(next);
    engine::log().line("yes,load next");
}

void MainScript::backMenu() {
    isPaused = false;
    isWin = false;
    isFail = false;
    world().loadScene("mainMenu");
}

void MainScript::gameReplay() {
    world().loadScene(sceneOfLevel(GameData::getInstance().cLevel));
}

void MainScript::gameWinUI() {
    // The first result stands: a repeated call would restart the animations, and a dead hero
    // cannot win.
    if (isWin || isFail) {
        return;
    }
    isWin = true;
    slideInWinBoard();
    if (engine::GameObject* canvas = world().find("UICanvas")) {
        canvas->broadcastMessage("showMenuTitle", 1);
    }
}

void MainScript::slideInWinBoard() {
    using engine::Ease;
    using engine::Space;
    if (engine::GameObject* title = world().find("levelCompleteTitle")) {
        engine::tween::moveTo(*title, {0, 250, 0}, {.duration = 1.2f, .space = Space::Local});
    }
    if (engine::GameObject* board = world().find("scorePanel")) {
        if (engine::Image* image = board->getComponent<engine::Image>()) {
            image->setEnabled(true);
        }
        if (engine::GameObject* panelboard = board->findChild("panelboard")) {
            engine::tween::moveTo(*panelboard, {0, 0, 0},
                                  {.duration = 1.0f,
                                   .delay = 1.2f,
                                   .ease = Ease::OutBack,
                                   .space = Space::Local,
                                   .callbackTarget = &gameObject(),
                                   .onComplete = "panelup"});
        }
    }
    // The two doors move to mirrored places, 282 to either side of their parent's origin.
    for (auto [name, x] : {std::pair{"leftdoorp", -282.0f}, std::pair{"rightdoorp", 282.0f}}) {
        if (engine::GameObject* door = world().find(name)) {
            engine::tween::moveTo(*door, {x, 0, 0},
                                  {.duration = 0.5f, .ease = Ease::Linear, .space = Space::Local});
        }
    }
}

void MainScript::gameWin() {
    isPaused = true;
    isWin = true;
    GameData& data = GameData::getInstance();
    engine::Preferences& prefs = savedPreferences();
    const int score = data.cLevelScore;
    const int level = data.cLevel;
    // An equal score counts too: with 300 stored, another 300 is written and submitted again,
    // while 299 changes nothing.
    if (score >= prefs.getInt(PrefKeys::levelScore(level))) {
        prefs.setInt(PrefKeys::levelScore(level), score);
        GameManager::getInstance().submitGameCenter();
    }
    // Progress only moves forward. Winning index 3 with 3 stored saves 4, but with 5 stored the
    // value stays, so replaying an early level takes nothing away.
    if (prefs.getInt(PrefKeys::kLevelPassed) <= level && level < GameData::TOTAL_LEVEL) {
        prefs.setInt(PrefKeys::kLevelPassed, level + 1);
    }
}

void MainScript::tweenOver() {
    // Passes the end of a tween on to the menu's panel, and does nothing until update has found
    // that panel.
    if (PanelMenu* panel = menu ? menu->getComponent<PanelMenu>() : nullptr) {
        panel->panelup();
    }
}

void MainScript::panelup() {
    if (engine::GameObject* board = world().find("scorePanel")) {
        board->broadcastMessage("showStars");
    }
}
