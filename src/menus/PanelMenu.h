#pragma once
// PanelMenu: the in-level panel with a title and three buttons, for the game paused, the level
// cleared and the level failed. showMenuTitle computes and shows the attempt's score, renames and
// relabels the three buttons for the occasion (the button dispatcher acts on a button by its
// name) and sets the title; after a win, showStars works out the stars, saves them when they are
// at least as good as the stored best and pops them in one after another with a sound each.

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

class PanelMenu : public engine::Behaviour<PanelMenu> {
  public:
    static constexpr const char* kClassName = "PanelMenu";

    engine::Ref<engine::Text> titleSp;   // the "menuTitle" child's text, when there is one
    engine::ObjectRef btn0, btn1, btn2;  // the children "panelbtn0" to "panelbtn2"
    engine::Ref<engine::Text> btnText0, btnText1, btnText2;  // their "Text" children's texts
    int ncstar = 0;  // stars popped so far; picks the next star's sound

    void start() override;

    // 0 paused, 1 level cleared (records the win), 2 level failed; other values only score.
    void showMenuTitle(int type);
    void showStars();
    void panelup();
    void starShow(engine::GameObject* star);
    void starShowstep2(engine::GameObject* star);

    static void describe(engine::ClassTable<PanelMenu>& t) {
        t.message("showMenuTitle", &PanelMenu::showMenuTitle);
        t.message("showStars", &PanelMenu::showStars);
        t.message("panelup", &PanelMenu::panelup);
        t.message("starShow", &PanelMenu::starShow);
        t.message("starShowstep2", &PanelMenu::starShowstep2);
    }

  private:
    void showScore();
    void labelButtons(int type);
    void setButton(int index, const char* name, const char* label);
    void showTitle();
    void saveStars(int stars);
};
