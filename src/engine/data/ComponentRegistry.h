#pragma once
// ComponentRegistry: the one table from component class names to the code that adds such a
// component to an object, with the class's table of settings. Scene files, prefabs and maps name
// components by class; the game fills the registry once, at start-up, before any data loads.
//
//     registry.add<BoxCollider2D>();
//     registry.alias("OldDoor", "OfficeLinkDoor");  // data written before the rename
//
// The registry must outlive every loader and registered scene that uses it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"

namespace engine {

class ComponentRegistry {
  public:
    // Adds a component of the class to an object and returns it.
    using Factory = std::function<Component&(GameObject&)>;

    struct Entry {
        const ClassInfo* info;
        Factory create;
    };

    // Registers T under T::kClassName. A name taken already (by a class or an alias) is a
    // std::logic_error: two classes cannot answer to one name.
    template <class T>
    void add() {
        add(T::staticClassInfo(),
            [](GameObject& object) -> Component& { return object.addComponent<T>(); });
    }
    void add(const ClassInfo& info, Factory create);
    // Makes data that says `oldName` get the class registered as `name` (a renamed class).
    // Throws std::logic_error when `name` is unknown or `oldName` is taken.
    void alias(const std::string& oldName, const std::string& name);

    // The class registered under `name` or an alias of it; nullptr when there is none.
    const Entry* find(std::string_view name) const;
    // The registered class names (aliases left out), in alphabetical order.
    std::vector<std::string> names() const;

  private:
    bool taken(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> classes_;
    std::map<std::string, const Entry*, std::less<>> aliases_;
};

}  // namespace engine
