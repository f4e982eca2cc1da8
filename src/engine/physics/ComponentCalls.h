#pragma once
// Calls a function on every component of an object, safely against what the calls do: the
// components are gathered first, and one destroyed (or left out of a scene that was unloaded)
// by an earlier call is skipped. Every component is called, enabled or not, as for messages.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

template <class Call>
void callComponents(GameObject& object, Call&& call) {
    std::vector<Ref<Component>> targets;
    targets.reserve(object.componentCount());
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        targets.emplace_back(&object.component(i));
    }
    for (const Ref<Component>& target : targets) {
        if (Component* component = target.get()) {
            call(*component);
        }
    }
}

}  // namespace engine
