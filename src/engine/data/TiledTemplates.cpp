/*
 * Fills in objects that name a template. `apply` takes a copy of the template's object from
 * `load`, which caches it by path, and lays the object's own fields over it, so the cached one
 * stays unchanged for the next user.
 */
#include "engine/data/TiledTemplates.h"

#include <algorithm>

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TileFlip.h"
#include "engine/data/TiledTileset.h"
#include "engine/data/TiledTypes.h"

namespace engine {

using nlohmann::json;

const json& TiledTemplates::load(const std::filesystem::path& file, const std::string& where) {
    // Normalised so that "a/../door.tj" and "door.tj" share one entry.
    const std::string key = file.lexically_normal().string();
    if (auto found = objects_.find(key); found != objects_.end()) {
        return found->second;
    }
    const std::string shown = assets_.assetPathOf(file).value_or(file.string());
    json data = readJsonFile(file, shown);
    if (!data.is_object() || !data.contains("object") || !data["object"].is_object()) {
        throw DataError(where + "the template '" + shown + "' holds no object");
    }
    json& base = data["object"];
    // The gid counts in the template's own tileset, so the class has to be found here, before the
    // object is mixed into the map. With first number 1, gid 5 is tile 4.
    if (tiledClassOf(base).empty() && base.contains("gid") && data.contains("tileset")) {
        const TiledTileset tileset =
            TiledTileset::read(data["tileset"], file.parent_path(), assets_, shown + ": ");
        const TiledTileset::Tile* tile =
            tileset.tile(TileFlip::of(base["gid"].get<std::uint32_t>()).tile - tileset.firstGid());
        base["type"] = tile ? tile->className : "";
    }
    // A `std::map` does not move its entries, so the returned reference survives later loads.
    return objects_.emplace(key, base).first->second;
}

json TiledTemplates::apply(const json& object, const std::filesystem::path& folder,
                           const std::string& where) {
    if (!object.contains("template")) {
        return object;
    }
    if (!object["template"].is_string()) {
        throw DataError(where + "\"template\" must be a file name");
    }
    json merged = load(folder / object["template"].get<std::string>(), where);
    for (const auto& [name, value] : object.items()) {
        // Properties are merged by name if both sides have them: a=1, b=2 in the template and b=3,
        // c=4 on the object give a=1, b=3, c=4. Other fields are replaced whole.
        if (name != "properties" || !merged.contains("properties")) {
            merged[name] = value;
            continue;
        }
        json& list = merged["properties"];
        for (const json& property : value) {  // the object's own values win
            auto same = std::find_if(list.begin(), list.end(), [&](const json& p) {
                return p.value("name", std::string()) == property.value("name", std::string());
            });
            if (same != list.end()) {
                *same = property;
            } else {
                list.push_back(property);
            }
        }
    }
    // The loop copied this field along with the rest; without it the result reads as a plain
    // object.
    merged.erase("template");
    return merged;
}

}  // namespace engine
