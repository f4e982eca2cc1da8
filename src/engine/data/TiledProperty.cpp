/*
 * Turns the "properties" array of a piece of Tiled JSON into a checked list, and looks entries up
 * in such a list by name. An unsupported type is refused here, but whether a value fits its type
 * is left to the code that uses it.
 */
#include "engine/data/TiledProperty.h"

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TiledTypes.h"

namespace engine {

// Keeps the order of the file and any repeated names. The first bad entry throws, so a caller gets
// the full list or none of it.
std::vector<TiledProperty> TiledProperty::readAll(const nlohmann::json& owner,
                                                  const std::string& where) {
    std::vector<TiledProperty> out;
    if (!owner.contains("properties")) {
        return out;
    }
    const nlohmann::json& properties = owner["properties"];
    if (!properties.is_array()) {
        throw DataError(where +
                        "properties must be an array of {name, type, value} (as Tiled "
                        "1.2 and later save them), found " +
                        describeJson(properties));
    }
    for (const nlohmann::json& entry : properties) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("value")) {
            throw DataError(where + "a property needs a name and a value, found " +
                            describeJson(entry));
        }
        // An entry without a type counts as a string.
        TiledProperty property{entry["name"].get<std::string>(),
                               entry.value("type", std::string("string")), entry["value"]};
        if (!valueTypeOfTiled(property.type)) {
            throw DataError(where + "property '" + property.name + "': properties of type '" +
                            property.type +
                            "' are not read; use string, int, float, bool, color, file or object");
        }
        out.push_back(std::move(property));
    }
    return out;
}

// Returns the first match when a name is repeated. The pointer leads into `properties`, so it is
// good only as long as that vector is unchanged.
const TiledProperty* TiledProperty::find(const std::vector<TiledProperty>& properties,
                                         std::string_view name) {
    for (const TiledProperty& property : properties) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

}  // namespace engine
