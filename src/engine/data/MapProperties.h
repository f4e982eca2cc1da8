#pragma once
// MapProperties: the custom properties of a level's Tiled map, as the scene sees them. The map
// loader puts one on the top object named "map"; game code reads it by name:
//
//     if (auto* map = world.findComponent<engine::MapProperties>()) {
//         std::string music = map->text("music");
//     }
//
// Values keep their Tiled types (string, int, float, bool, colour; a file as its asset path; an
// object as a reference to the object built for it).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

class MapProperties : public Behaviour<MapProperties> {
  public:
    static constexpr const char* kClassName = "MapProperties";

    // The value of a property, or nullptr when the map has none of that name.
    const Value* find(std::string_view name) const;
    // A string property, or `otherwise` when it is missing or not a string.
    std::string text(std::string_view name, std::string otherwise = {}) const;
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

    // The one setting, "entries": a list of [name, value] pairs.
    static void describe(ClassTable<MapProperties>& table);
    // How the map loader adds this component to an object; it is not in the game's registry.
    static const ComponentRegistry::Entry& registryEntry();

  private:
    void setEntries(const Value& list);
    Value entriesValue() const;

    std::vector<std::pair<std::string, Value>> entries_;
};

}  // namespace engine
