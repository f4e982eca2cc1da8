/*
 * Fills the in-level panel and plays the star animation after a win. showMenuTitle stores the
 * score in GameData, labels the buttons and then sets the title from MainScript's static flags.
 * showStars rates that stored score, so it needs showMenuTitle to have run first. Each star then
 * goes through a chain of tweens that call back into starShow and starShowstep2 by message name,
 * so those names must match the ones registered in describe.
 */
#include "menus/PanelMenu.h"

#include "audio/GameManager.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/MainScript.h"
#include "state/GameData.h"
#include "state/PrefKeys.h"
#include "state/SavedPreferences.h"

namespace {

// A missing parent, child or component gives null at any step, so callers can pass an empty button
// reference and test just the result.
engine::Text* textOfChild(engine::GameObject* parent, const char* child) {
    engine::GameObject* found = parent ? parent->findChild(child) : nullptr;
    return found ? found->getComponent<engine::Text>() : nullptr;
}

}  // namespace

void PanelMenu::start() {
    // The references are taken once here because setButton renames these objects later, after
    // which a search for "panelbtn0" would no longer find them.
    btn0 = gameObject().findChild("panelbtn0");
    btn1 = gameObject().findChild("panelbtn1");
    btn2 = gameObject().findChild("panelbtn2");
    btnText0 = textOfChild(btn0.get(), "Text");
    btnText1 = textOfChild(btn1.get(), "Text");
    btnText2 = textOfChild(btn2.get(), "Text");
    titleSp = textOfChild(&gameObject(), "menuTitle");
}

// The order matters: labelButtons calls gameWin for a cleared level, and showTitle reads the win,
// fail and pause flags afterwards, as that call left them.
void PanelMenu::showMenuTitle(int type) {
    showScore();
    labelButtons(type);
    showTitle();
}

void PanelMenu::showScore() {
    GameData& data = GameData::getInstance();
    const int score = GameData::scoreFor(data.timeElasped);
    if (engine::Text* label = textOfChild(world().find("panelboard"), "TimeScore")) {
        label->text = std::to_string(score);
    }
    // Stored even when the label is missing, because showStars takes the score from here and not
    // from the panel.
    data.cLevelScore = score;
}

// Index 0 and 1 pick the first two buttons and any other value picks the third. Object and text
// are checked separately, so a button without a text still gets its new name.
void PanelMenu::setButton(int index, const char* name, const char* label) {
    const engine::ObjectRef& button = index == 0 ? btn0 : index == 1 ? btn1 : btn2;
    const engine::Ref<engine::Text>& text = index == 0   ? btnText0
                                            : index == 1 ? btnText1
                                                         : btnText2;
    if (button) {
        button->setName(name);
    }
    if (text) {
        text->text = label;
    }
}

// The same action can sit on different buttons: "btnRetry" is the second one when paused or
// cleared but the first one after a failure. An unlisted type leaves the names and labels of the
// previous call in place.
void PanelMenu::labelButtons(int type) {
    GameManager& sound = GameManager::getInstance();
    switch (type) {
        case 0:
            setButton(0, "btnResume", "RESUME");
            setButton(1, "btnRetry", "RESTART");
            setButton(2, "btnTitle", "MAIN MENU");
            break;
        case 1:
            setButton(0, "btnNext", "NEXT");
            setButton(1, "btnRetry", "RESTART");
            setButton(2, "btnTitle", "MAIN MENU");
            if (MainScript* main = MainScript::of(world())) {
                main->gameWin();
            }
            sound.playSfx("applaud");
            break;
        case 2:
            setButton(0, "btnRetry", "RETRY");
            setButton(1, "btnTitle", "TITLE");
            setButton(2, "buttonMore", "MORE GAME");
            sound.playSfx("gameover");
            break;
        default:
            break;
    }
}

void PanelMenu::showTitle() {
    if (!titleSp) {
        return;
    }
    // A later test overwrites an earlier one, so a level both paused and won reads "LEVEL CLEAR",
    // and a win goes before a failure. With no flag set the old text stays.
    if (MainScript::isPaused) {
        titleSp->text = "GAME PAUSED";
    }
    if (MainScript::isWin) {
        titleSp->text = "LEVEL CLEAR";
    } else if (MainScript::isFail) {
        titleSp->text = "LEVEL FAILED";
    }
}

void PanelMenu::showStars() {
    GameData& data = GameData::getInstance();
    const int stars = GameData::starsFor(data.cLevelScore, data.bestScoreBase);
    data.cLevelStar = stars;
    saveStars(stars);
    for (int i = 0; i < stars; ++i) {
        // Stars are named from zero, so a result of 2 animates "star0" and "star1". A missing
        // object is skipped without moving the others, since the delay follows the index.
        engine::GameObject* star = world().find("star" + std::to_string(i));
        if (!star) {
            continue;
        }
        const engine::Vec3 scale = star->transform().localScale();
        // The delay equals the index in seconds: three stars start at 0, 1 and 2 s and reach
        // starShow about 0.1 s later, one after the other. The depth scale is passed through
        // unchanged.
        engine::tween::scaleTo(*star, {1, 1, scale.z},
                               {.duration = 0.1f,
                                .delay = static_cast<float>(i),
                                .callbackTarget = &gameObject(),
                                .onComplete = "starShow",
                                .completeArgument = star});
    }
}

void PanelMenu::saveStars(int stars) {
    GameData& data = GameData::getInstance();
    engine::Preferences& prefs = savedPreferences();
    const int level = data.cLevel;
    // An equal result passes and is written again; a lower one leaves both the preference and the
    // list in memory as they are.
    if (stars < prefs.getInt(PrefKeys::levelStar(level))) {
        return;
    }
    prefs.setInt(PrefKeys::levelStar(level), stars);
    if (level >= 0) {
        // Grows the list just far enough: level 4 with two entries gives five, the new ones zero.
        // A negative level is kept out of the list, as the cast would turn it into a huge index.
        if (data.lvStar.size() <= static_cast<std::size_t>(level)) {
            data.lvStar.resize(static_cast<std::size_t>(level) + 1, 0);
        }
        data.lvStar[static_cast<std::size_t>(level)] = stars;
    }
}

void PanelMenu::starShow(engine::GameObject* star) {
    if (!star) {
        return;
    }
    const float depth = star->transform().localScale().z;
    // Swells the star to double size; starShowstep2 then brings it back to 1 in another half
    // second.
    engine::tween::scaleTo(*star, {2, 2, depth},
                           {.duration = 0.5f,
                            .ease = engine::Ease::InBack,
                            .callbackTarget = &gameObject(),
                            .onComplete = "starShowstep2",
                            .completeArgument = star});
    if (engine::Image* image = star->getComponent<engine::Image>()) {
        image->setEnabled(true);
    }
    // The callback receives the star object but not its index, so the sound number comes from this
    // counter: the first star to pop plays "star0", the next "star1".
    GameManager::getInstance().playSfx("star" + std::to_string(ncstar));
    ++ncstar;
}

void PanelMenu::starShowstep2(engine::GameObject* star) {
    if (star) {
        const float depth = star->transform().localScale().z;
        engine::tween::scaleTo(*star, {1, 1, depth}, {.duration = 0.5f});
    }
}

void PanelMenu::panelup() {
    if (MainScript* main = MainScript::of(world())) {
        main->pauseGame(false);
    }
}
