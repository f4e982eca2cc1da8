/*
 * Flips isOn on a click and mirrors it on the checkmark's graphics. setIsOn() updates both before
 * notify(), so handlers see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::awake() {
    Selectable::awake();
    showCheckmark();
}

void Toggle::clicked() {
    setIsOn(!isOn);
}

void Toggle::setIsOn(bool on, bool notifyChange) {
    // Setting the current state again sends no message.
    if (on == isOn) {
        return;
    }
    isOn = on;
    showCheckmark();
    if (notifyChange) {
        notify();
    }
}

void Toggle::showCheckmark() {
    GameObject* mark = checkmark.get();
    if (!mark) {
        return;
    }
    for (std::size_t i = 0; i < mark->componentCount(); ++i) {
        if (auto* graphic = dynamic_cast<Graphic*>(&mark->component(i))) {
            graphic->setEnabled(isOn);
        }
    }
}

}  // namespace engine
