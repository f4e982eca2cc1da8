/*
 * Looks scenes up by name and runs the matching prepare step, which hands back the build step for
 * a world. Scenes built by code are wrapped in a prepare step that just returns their build, so
 * both kinds follow one path. An alias is a second entry copied from the first.
 */
#include "engine/core/SceneRegistry.h"

#include <stdexcept>

namespace engine {

void SceneRegistry::add(const std::string& name, SceneBuild build) {
    addPrepared(name, [build = std::move(build)] { return build; });
}

// Registering a name again replaces its entry, reported name included.
void SceneRegistry::addPrepared(const std::string& name, ScenePrepare prepare) {
    entries_[name] = Entry{name, std::move(prepare)};
}

void SceneRegistry::alias(const std::string& alias, const std::string& name) {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw std::logic_error("scene alias '" + alias + "' names the unknown scene '" + name +
                               "'");
    }
    // Copies the entry as it is now: the scene must be registered before its alias, and
    // registering it anew later leaves the alias on the old prepare step.
    entries_[alias] = found->second;
}

const std::string& SceneRegistry::reportedName(const std::string& name) const {
    auto found = entries_.find(name);
    // For an unknown name this is the caller's own reference, so the result lives no longer than
    // the argument.
    return found == entries_.end() ? name : found->second.reportedName;
}

SceneBuild SceneRegistry::prepare(const std::string& name) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw std::runtime_error("there is no scene named '" + name + "'");
    }
    return found->second.prepare();
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) {
        out.push_back(name);
    }
    return out;
}

}  // namespace engine
