#pragma once
// A custom property of a Tiled map, layer, tileset tile or object, and how property lists are
// read from a map file (an array of {"name", "type", "value"}, as Tiled 1.2 and later save it).

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct TiledProperty {
    std::string name;
    std::string type;  // "string", "int", "float", "bool", "color", "file", "object"
    nlohmann::json value;

    // Reads the "properties" of `owner` (none when absent). Throws a DataError starting with
    // `where` for another form or a type this game does not read ("class" properties).
    static std::vector<TiledProperty> readAll(const nlohmann::json& owner,
                                              const std::string& where);
    // The property with this name in `properties`, or nullptr.
    static const TiledProperty* find(const std::vector<TiledProperty>& properties,
                                     std::string_view name);
};

}  // namespace engine
