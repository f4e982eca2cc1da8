/*
 * Keeps classes and aliases in two maps that share one set of names: classes own their entries,
 * and aliases point straight at them. Both ways of registering check the two maps first, so a name
 * leads to at most one entry.
 */
#include "engine/data/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

void ComponentRegistry::add(const ClassInfo& info, Factory create) {
    if (taken(info.name())) {
        throw std::logic_error("the component class name '" + info.name() +
                               "' is registered twice");
    }
    // The entry keeps only the address of `info`, so the ClassInfo has to outlive the registry.
    classes_.emplace(info.name(), Entry{&info, std::move(create)});
}

void ComponentRegistry::alias(const std::string& oldName, const std::string& name) {
    const auto target = classes_.find(name);
    if (target == classes_.end()) {
        throw std::logic_error("the alias '" + oldName + "' names the unknown component class '" +
                               name + "'");
    }
    if (taken(oldName)) {
        throw std::logic_error("the alias '" + oldName + "' is already a component class name");
    }
    // The pointer stays valid while more classes are added, since std::map insertions do not move
    // existing elements.
    aliases_.emplace(oldName, &target->second);
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view name) const {
    if (const auto found = classes_.find(name); found != classes_.end()) {
        return &found->second;
    }
    if (const auto found = aliases_.find(name); found != aliases_.end()) {
        return found->second;
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : classes_) {
        out.push_back(name);
    }
    return out;
}

bool ComponentRegistry::taken(std::string_view name) const {
    return classes_.contains(name) || aliases_.contains(name);
}

}  // namespace engine
