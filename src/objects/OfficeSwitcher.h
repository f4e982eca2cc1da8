#pragma once
// OfficeSwitcher: a floor switch with a 2D trigger on its own object. The hero or an enemy
// stepping in moves a linked platform between two marker objects, and the Animator's int
// "State" shows the switch pressed (1) or released (0). The object's name says the kind:
//   "officeSwicher"  hold: pressed on entry, released on exit
//   "switcher2"      toggle: each entry flips it; exits change nothing
// any other name only clicks. Nothing acts while the level turns (the root "world" stands at no
// right angle), and entries only while the switch itself stands upright. Every accepted entry
// clicks ("kata"), whoever enters. The switch counts no bodies: each qualifying exit of a hold
// switch releases it, whoever else still stands there.
//
// Markers are read at each move, so they are followed wherever the level has turned them. A
// switch without a platform or a marker still clicks and animates.
//
// Settings (scene data): platForm, platFormOri (rest marker), platFormDes (pressed marker):
// objects.

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class OfficeSwitcher : public engine::Behaviour<OfficeSwitcher> {
  public:
    static constexpr const char* kClassName = "OfficeSwitcher";
    static constexpr float kMoveSeconds = 0.2f;

    engine::Ref<engine::Animator> animator;  // on the switch's own object
    engine::ObjectRef platForm;              // the platform that moves
    engine::ObjectRef platFormOri;           // where it rests
    engine::ObjectRef platFormDes;           // where it goes while pressed
    engine::ObjectRef world;                 // "world", the level's turning root
    bool isOn = false;                       // toggle switch only: pressed

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    // The level is at rest: "world" stands at exactly 0 degrees, or within half a degree of
    // 90, 180 or 270. A scene without "world" never turns, so it is always at rest.
    bool levelAtRest() const;
    // The switch's own world angle is under one degree.
    bool upright() const;

    static void describe(engine::ClassTable<OfficeSwitcher>& t) {
        t.setting("platForm", &OfficeSwitcher::platForm);
        t.setting("platFormOri", &OfficeSwitcher::platFormOri);
        t.setting("platFormDes", &OfficeSwitcher::platFormDes);
    }

  private:
    bool isHoldSwitch() const;
    bool isToggleSwitch() const;
    void press();
    void release();
    void setState(int state);
    // Moves the platform to where `marker` stands now; a newer move takes over a running one.
    void movePlatformTo(const engine::ObjectRef& marker);
};
