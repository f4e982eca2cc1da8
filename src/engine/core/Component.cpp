/*
 * Passes a component's requests on to its object and World, whose scheduler runs the coroutines
 * and timers. The World is reached through object_, which is null until GameObject::attach sets
 * it, so a component's constructor cannot use these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // In these states only the flag is stored; the World hears of a change only for an awoken
    // component on an active object.
    if (!object_->activeInHierarchy() || !awoken_ || destroyPending_) {
        return;
    }
    if (enabled) {
        world().activateComponent(*this);
    } else {
        world().deactivateComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

void Component::destroy() {
    world().requestDestroy(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    return world().scheduler().start(*this, std::move(routine), world().time());
}

void Component::stopRoutine(RoutineId id) {
    world().scheduler().stop(id);
}

void Component::stopAllRoutines() {
    world().scheduler().stopAll(*this);
}

void Component::invokeRepeating(Message method, float delay, float period) {
    // The scheduler takes an absolute game time: a delay of 2 at time 10 is passed as 12.
    world().scheduler().addTimer(*this, method, world().time().time() + delay, period);
}

void Component::cancelInvokes() {
    world().scheduler().cancelTimers(*this);
}

}  // namespace engine
