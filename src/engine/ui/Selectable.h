#pragma once
// Selectable: the base of UI controls that are clicked (Button, Toggle). A click is a press
// and a release of one pointer that both land on the control's element; a press that is
// dragged off and released elsewhere is no click. On a click the control sends its message by
// method name to its target object, with the control's own object as the argument (or the fixed
// text `argument`, when data sets one), and calls the listeners added by code.
//
// Settings shared by every control (scene data):
//   target        object, none   receives the message; none: the control's own object (a
//                                target without a component that answers `method` is
//                                reported in the log when the control wakes)
//   method        string, ""     the message's method name; "" sends none
//   argument      string, ""     sent instead of the control's object when not empty (a button
//                                that loads the scene it names, say)
//   interactable  bool, true     when off, clicks do nothing

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Selectable : public Component {
  public:
    ObjectRef targetObject;  // the "target" setting
    std::string method;
    std::string argument;
    bool interactable = true;

    // Called with the control's object on every click, after the message.
    void addListener(std::function<void(GameObject&)> listener);
    void removeAllListeners() { listeners_.clear(); }

    // Whether some pointer is pressed on the control now.
    bool isPressed() const { return !pressedBy_.empty(); }

    void awake() override;
    void onDisable() override { pressedBy_.clear(); }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    template <class T>
    static void describeShared(ClassTable<T>& t) {
        t.setting("target", &Selectable::targetObject);
        t.setting("method", &Selectable::method);
        t.setting("argument", &Selectable::argument);
        t.setting("interactable", &Selectable::interactable);
    }

  protected:
    // What a click does; the control then calls notify().
    virtual void clicked() = 0;
    // Sends the message and calls the listeners.
    void notify();

  private:
    std::vector<int> pressedBy_;
    std::vector<std::function<void(GameObject&)>> listeners_;
};

}  // namespace engine
