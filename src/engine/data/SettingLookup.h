#pragma once
// Finds the component setting that a property name stands for on a planned object. Maps and
// prefab declarations name a setting by itself ("DoorType": the one component of the object
// that has it) or with its class ("BoxCollider2D.size") when several components have it.

#include <string_view>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ScenePlan.h"

namespace engine {

struct SettingTarget {
    ScenePlan::Component* component;
    const SettingInfo* setting;
};

// Throws a DataError (without place; the caller adds it) when no component or more than one has
// the setting, or the class is not on the object.
SettingTarget findSetting(ScenePlan::Object& object, std::string_view name,
                          const ComponentRegistry& registry);

}  // namespace engine
