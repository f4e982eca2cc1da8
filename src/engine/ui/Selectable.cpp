/*
 * Turns a press and a release of one pointer into a click. onPointerDown() records the pointer's
 * id; onPointerUp() removes it and calls clicked() if the release also lands on this object. The
 * subclass's clicked() then leads to notify(), which sends the message first and calls the
 * listeners after it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Selectable::addListener(std::function<void(GameObject&)> listener) {
    listeners_.push_back(std::move(listener));
}

void Selectable::awake() {
    GameObject* receiver = targetObject ? targetObject.get() : &gameObject();
    if (method.empty() || !receiver) {
        return;
    }
    const Message message(method);
    for (std::size_t i = 0; i < receiver->componentCount(); ++i) {
        if (receiver->component(i).classInfo().answers(message)) {
            return;
        }
    }
    log().warning("the " + classInfo().name() + " on '" + gameObject().name() + "' sends '" +
                  method + "' to '" + receiver->name() + "', where no component answers it");
}

void Selectable::onPointerDown(const PointerEvent& event) {
    pressedBy_.push_back(event.pointerId);
}

void Selectable::onPointerUp(const PointerEvent& event) {
    auto found = std::find(pressedBy_.begin(), pressedBy_.end(), event.pointerId);
    // An id that is not recorded makes no click, as when onDisable() cleared the list while the
    // pointer was held.
    if (found == pressedBy_.end()) {
        return;
    }
    // The press ends here whether or not it becomes a click, so a release elsewhere or on a
    // non-interactable control leaves no stale id behind.
    pressedBy_.erase(found);
    const UISystem* ui = world().service<UISystem>();
    if (interactable && ui && ui->elementAt(event.position) == &gameObject()) {
        clicked();
    }
}

void Selectable::notify() {
    const Ref<Selectable> self(this);
    GameObject& object = gameObject();
    GameObject* receiver = targetObject ? targetObject.get() : &object;
    if (!method.empty() && receiver) {
        receiver->sendMessage(method, argument.empty() ? Value(&object) : Value(argument));
    }
    // A handler may destroy the control; the listeners of a destroyed one stay quiet.
    for (std::size_t i = 0; self && i < listeners_.size(); ++i) {
        listeners_[i](object);
    }
}

}  // namespace engine
