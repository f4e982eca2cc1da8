#pragma once
// Button: a clickable UI element (see Selectable for clicks and its settings). Put it on the
// object whose Image is the button's face, so that the face catches the pointer.
//
// Settings (scene data): target, method, interactable (Selectable.h).

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Behaviour<Button, Selectable> {
  public:
    static constexpr const char* kClassName = "Button";

    // Clicks the button from code, as a pointer would.
    void click() { clicked(); }

    static void describe(ClassTable<Button>& t) { describeShared(t); }

  protected:
    void clicked() override;
};

}  // namespace engine
