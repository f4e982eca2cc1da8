/*
 * Runs the action that belongs to a clicked button's object name, and fades the scene in.
 * Clicked() plays the sound and looks the name up in a table of member functions, which set the
 * time scale, drive MainScript, load scenes or call the application. The fade is separate:
 * onEnable() starts a tween that reports back through OnUpdateTween() and fadeInOver().
 */
#include "frontend/ButtonClick.h"

#include <map>

#include "audio/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "frontend/StoreLinks.h"
#include "play/MainScript.h"
#include "state/Const.h"
#include "state/GameData.h"
#include "state/PrefKeys.h"
#include "state/SavedPreferences.h"

void ButtonClick::onEnable() {
    engine::GameObject* fade = world().find("FadeBG");
    if (!fade) {
        return;
    }
    fadeMask = fade->getComponent<engine::Image>();
    if (fadeMask) {
        // fadeInOver() switches the image off when a fade ends, so it has to be switched on again
        // for the next one.
        fadeMask->setEnabled(true);
        fadeMask->color = engine::kBlack;
    }
    // The tween finds its callbacks by the message names registered in describe(), so renaming one
    // means changing both places. The value from 1 to 0 becomes the black image's alpha: at 0.25 a
    // quarter of the black is left.
    engine::tween::valueTo(
        gameObject(), 1, 0,
        {.duration = 1.0f, .onUpdate = "OnUpdateTween", .onComplete = "fadeInOver"});
}

void ButtonClick::OnUpdateTween(float value) {
    if (fadeMask) {
        fadeMask->color = {0, 0, 0, value};
    }
}

void ButtonClick::fadeInOver(std::string) {
    if (fadeMask) {
        fadeMask->setEnabled(false);
    }
}

float ButtonClick::nextButtonTransparency(float current) {
    // The comparison is exact, so it relies on the saved value coming back as the same float. From
    // 1.0 the sequence is 0.5, 0.2, 0.5, 0.2; another value such as 0.7 goes to 0.2.
    return current == 1.0f || current == 0.2f ? 0.5f : 0.2f;
}

void ButtonClick::rate() {
    engine::log().line("rateme");
    engine::Application* app = world().service<engine::Application>();
    if (!app) {
        return;
    }
    switch (app->platform()) {
        case engine::RuntimePlatform::WP8Player:
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            app->openURL(
                StoreLinks::kAppStore + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" +
                std::to_string(Const::appid) +
                "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software");
            break;
        case engine::RuntimePlatform::Other:
            app->openURL(StoreLinks::kPlayStore + "/details?id=" + Const::AndroidBuddleId);
            break;
    }
}

void ButtonClick::Clicked(engine::GameObject* g) {
    using Action = void (ButtonClick::*)();
    // Built once, on the first click. The keys must match the object names in the scenes exactly;
    // a button with another name only plays the sound.
    static const std::map<std::string, Action, std::less<>> kActions = {
        {"btnRetry", &ButtonClick::retry},        {"btnNext", &ButtonClick::next},
        {"btnTitle", &ButtonClick::title},        {"btnMenu", &ButtonClick::openPauseMenu},
        {"btnResume", &ButtonClick::resume},      {"pauseButton", &ButtonClick::pauseOnly},
        {"btnCancel", &ButtonClick::cancelPause}, {"btnZoom", &ButtonClick::zoom},
        {"buttonRate", &ButtonClick::rate},       {"btnTrans", &ButtonClick::cycleTransparency},
        {"btnExitYes", &ButtonClick::quit},       {"btnExitNo", &ButtonClick::hideExitMask},
        {"btnBackMenu", &ButtonClick::mainMenu},  {"buttonReturn", &ButtonClick::mainMenu},
        {"buttonHelp", &ButtonClick::help},
    };
    // Comes before the null check, so a click without an object is still heard.
    GameManager::getInstance().playSfx("click");
    if (!g) {
        return;
    }
    auto action = kActions.find(g->name());
    if (action != kActions.end()) {
        (this->*action->second)();
    }
}

void ButtonClick::retry() {
    // openPauseMenu() may have stopped time, so it has to run again before the replay starts.
    world().time().setTimeScale(1);
    if (MainScript* main = MainScript::of(world())) {
        main->gameReplay();
    }
}

void ButtonClick::next() {
    if (MainScript* main = MainScript::of(world())) {
        main->nextLevel();
    }
}

void ButtonClick::title() {
    world().time().setTimeScale(1);
    if (MainScript* main = MainScript::of(world())) {
        main->backMenu();
    }
}

void ButtonClick::openPauseMenu() {
    world().time().setTimeScale(0);
    // After a win or a fail the pause flag is left alone, though time still stops and the menu
    // call is still made.
    if (!MainScript::isWin && !MainScript::isFail) {
        MainScript::isPaused = true;
    }
    if (MainScript* main = MainScript::of(world())) {
        main->showMenu(0);
    }
}

void ButtonClick::resume() {
    world().time().setTimeScale(1);
    MainScript* main = MainScript::of(world());
    // Time runs again in either case, but the menu call is made only if the game was flagged as
    // paused. The flag itself is not cleared here.
    if (MainScript::isPaused && main) {
        main->showMenu(0);
    }
}

// Sets only the flag, leaving the time scale and the menu as they are; cancelPause() clears it.
void ButtonClick::pauseOnly() {
    if (!MainScript::isWin) {
        MainScript::isPaused = true;
    }
}

void ButtonClick::cancelPause() {
    MainScript::isPaused = false;
}

void ButtonClick::zoom() {
    // Takes the MainScript held by GameData, not the one MainScript::of() looks up in the world.
    MainScript* running = GameData::getInstance().main.get();
    if (running && running->mainCamera) {
        running->mainCamera->sendMessage("zoom");
    }
}

void ButtonClick::cycleTransparency() {
    engine::Preferences& prefs = savedPreferences();
    // Reads the saved value, steps it and writes it back, so a saved 0.5 becomes 0.2.
    prefs.setFloat(PrefKeys::kButtonTran,
                   nextButtonTransparency(prefs.getFloat(PrefKeys::kButtonTran)));
}

void ButtonClick::quit() {
    if (engine::Application* app = world().service<engine::Application>()) {
        app->quit();
    }
}

void ButtonClick::hideExitMask() {
    if (engine::GameObject* mask = world().find("exitMask")) {
        mask->setActive(false);
    }
}

void ButtonClick::mainMenu() {
    world().loadScene("mainMenu");
}

void ButtonClick::help() {
    world().loadScene("helpMenu");
}
