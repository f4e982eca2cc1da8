#pragma once
// The custom property types of the Tiled map editor and the setting types each may fill.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace engine {

// The value type a Tiled property type reads as: "string" and "file" as String, "int" as Int,
// "float" as Float, "bool" as Bool, "color" as Color, "object" as Object; nothing for others.
std::optional<ValueType> valueTypeOfTiled(std::string_view tiledType);
// Whether a property of the Tiled type can be given to a setting of type `setting` (an int
// property fills a float setting too).
bool tiledTypeFits(std::string_view tiledType, ValueType setting);

// The class of a Tiled object or tile: Tiled 1.9 writes it as "class", 1.8 and 1.10 on as "type".
std::string tiledClassOf(const nlohmann::json& objectOrTile);

}  // namespace engine
