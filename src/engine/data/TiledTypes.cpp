/*
 * Translates Tiled's property type names into the engine's value types, decides which settings
 * they may fill, and reads the class of an object or tile.
 */
#include "engine/data/TiledTypes.h"

namespace engine {

std::optional<ValueType> valueTypeOfTiled(std::string_view tiledType) {
    if (tiledType == "string" || tiledType == "file") {
        return ValueType::String;
    }
    if (tiledType == "int") {
        return ValueType::Int;
    }
    if (tiledType == "float") {
        return ValueType::Float;
    }
    if (tiledType == "bool") {
        return ValueType::Bool;
    }
    if (tiledType == "color") {
        return ValueType::Color;
    }
    if (tiledType == "object") {
        return ValueType::Object;
    }
    return std::nullopt;
}

bool tiledTypeFits(std::string_view tiledType, ValueType setting) {
    const std::optional<ValueType> type = valueTypeOfTiled(tiledType);
    // An unknown type fits nothing. The widening goes one way: "int" fills a Float setting, but
    // "float" does not fill an Int one.
    return type && (*type == setting || (*type == ValueType::Int && setting == ValueType::Float));
}

std::string tiledClassOf(const nlohmann::json& objectOrTile) {
    const std::string className = objectOrTile.value("class", std::string());
    // A non-empty "class" wins over "type"; with neither key the result is empty.
    return className.empty() ? objectOrTile.value("type", std::string()) : className;
}

}  // namespace engine
