#pragma once
// Behaviour<T>: the base of every component class. It builds T's class table from
// T::kClassName and the optional static T::describe(ClassTable<T>&), tells the frame loop which
// of update / lateUpdate / fixedUpdate T overrides (only those are called), and clones T.
//
// Lifecycle overrides must be public. A class that extends another component class passes it as
// Base: class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D>.

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T, class Base = Component>
class Behaviour : public Base {
  public:
    static const ClassInfo& staticClassInfo() {
        static const ClassInfo info = buildClassInfo();
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClassInfo(); }
    std::uint8_t stepHooks() const override { return kStepHooks; }

    Component& cloneOnto(GameObject& target) const override {
        T& copy = target.addComponent<T>();
        for (const SettingInfo& setting : staticClassInfo().settings()) {
            setting.set(copy, setting.get(*this));
        }
        copy.enabled_ = this->enabled_;
        copy.copyStateFrom(*this);
        return copy;
    }

  private:
    static ClassInfo buildClassInfo() {
        ClassInfo info(T::kClassName);
        if constexpr (requires(ClassTable<T> & table) { T::describe(table); }) {
            ClassTable<T> table(info);
            T::describe(table);
        }
        return info;
    }

    using Plain = void (Component::*)();
    static constexpr std::uint8_t kStepHooks =
        (std::is_same_v<decltype(&T::update), Plain> ? 0 : kHookUpdate) |
        (std::is_same_v<decltype(&T::lateUpdate), Plain> ? 0 : kHookLateUpdate) |
        (std::is_same_v<decltype(&T::fixedUpdate), Plain> ? 0 : kHookFixedUpdate);
};

}  // namespace engine
