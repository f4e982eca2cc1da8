/*
 * Resolves a setting name to a component of a planned object and the description of that setting.
 * A name with a dot goes to qualified(), which looks at one class; a bare name is tried on every
 * component and must match exactly one. The returned component pointer points into the object's
 * vector, so adding or removing components can invalidate it.
 */
#include "engine/data/SettingLookup.h"

#include <string>

#include "engine/data/DataError.h"

namespace engine {
namespace {

std::string classList(const ScenePlan::Object& object) {
    std::string out;
    for (const ScenePlan::Component& c : object.components) {
        out += (out.empty() ? "" : ", ") + c.className();
    }
    return out.empty() ? "none" : out;
}

SettingTarget qualified(ScenePlan::Object& object, std::string_view className,
                        std::string_view settingName, const ComponentRegistry& registry) {
    const ComponentRegistry::Entry* entry = registry.find(className);
    // Searches by the registered name from the entry, not by the text given. An unknown class and
    // a class missing from the object both leave nullptr and share one error.
    ScenePlan::Component* component = entry ? object.component(entry->info->name()) : nullptr;
    if (!component) {
        throw DataError("the object has no " + std::string(className) +
                        " component (it has: " + classList(object) + ")");
    }
    const SettingInfo* setting = component->type->info->setting(settingName);
    if (!setting) {
        throw DataError(std::string(className) + " has no setting '" + std::string(settingName) +
                        "'");
    }
    return {component, setting};
}

}  // namespace

SettingTarget findSetting(ScenePlan::Object& object, std::string_view name,
                          const ComponentRegistry& registry) {
    // Splits at the first dot: "BoxCollider2D.size" becomes "BoxCollider2D" and "size", and any
    // later dot stays in the setting name.
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        return qualified(object, name.substr(0, dot), name.substr(dot + 1), registry);
    }
    SettingTarget found{nullptr, nullptr};
    for (ScenePlan::Component& component : object.components) {
        if (const SettingInfo* setting = component.type->info->setting(name)) {
            // The search goes on after a match just to detect a second one. Two components of the
            // same class also count as ambiguous here, whereas the qualified form takes the first
            // of them.
            if (found.component) {
                throw DataError("both " + found.component->className() + " and " +
                                component.className() + " have a setting '" + std::string(name) +
                                "'; write it as Class." + std::string(name));
            }
            found = {&component, setting};
        }
    }
    if (!found.component) {
        throw DataError("no component of the object has a setting '" + std::string(name) +
                        "' (its components: " + classList(object) + ")");
    }
    return found;
}

}  // namespace engine
