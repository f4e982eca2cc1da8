#pragma once
// Toggle: an on/off switch. A click flips isOn, shows or hides the checkmark and sends the
// value-changed message (Selectable: by method name to the target, with the toggle's object).
// Handlers read the new state with isOn.
//
// Settings (scene data):
//   isOn                               bool, false    the state shown at start
//   checkmark                          object, none   its Image and Text components are
//                                                     switched on while isOn holds
//   target, method, interactable       see Selectable.h

#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Behaviour<Toggle, Selectable> {
  public:
    static constexpr const char* kClassName = "Toggle";

    bool isOn = false;
    ObjectRef checkmark;

    // Sets the state; with notify, sends the value-changed message when it changes.
    void setIsOn(bool on, bool notifyChange = true);

    void awake() override;
    void start() override { showCheckmark(); }

    static void describe(ClassTable<Toggle>& t) {
        t.setting("isOn", &Toggle::isOn);
        t.setting("checkmark", &Toggle::checkmark);
        describeShared(t);
    }

  protected:
    void clicked() override;

  private:
    void showCheckmark();
};

}  // namespace engine
