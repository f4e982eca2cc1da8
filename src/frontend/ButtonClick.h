#pragma once
// ButtonClick: the one click handler of the play scenes' buttons, the pause and result panels
// and a few menu screens. Buttons send it `Clicked` with their own object; it plays the click
// and acts on the button's name. Each time it is enabled it fades the screen in from black
// through the image of "FadeBG".

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

class ButtonClick : public engine::Behaviour<ButtonClick> {
  public:
    static constexpr const char* kClassName = "ButtonClick";

    engine::Ref<engine::Image> fadeMask;  // the image of "FadeBG", when the scene has one

    void onEnable() override;
    void Clicked(engine::GameObject* g);
    void OnUpdateTween(float value);
    void fadeInOver(std::string sceneName);

    static void describe(engine::ClassTable<ButtonClick>& t) {
        t.message("Clicked", &ButtonClick::Clicked);
        t.message("OnUpdateTween", &ButtonClick::OnUpdateTween);
        t.message("fadeInOver", &ButtonClick::fadeInOver);
    }

    // The next value of the saved button transparency: 0.5 after 1.0 or 0.2, else 0.2.
    static float nextButtonTransparency(float current);

  private:
    // What the named buttons do (Clicked's table).
    void retry();
    void next();
    void title();
    void openPauseMenu();
    void resume();
    void pauseOnly();
    void cancelPause();
    void zoom();
    void rate();
    void cycleTransparency();
    void quit();
    void hideExitMask();
    void mainMenu();
    void help();
};
