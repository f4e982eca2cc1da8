/*
 * Reads a Tiled JSON map into a flat list of objects. readShape parses and validates the file,
 * throwing at the first fault, and leaves the map and the coordinate converter that the later
 * steps use. readObjects then loads the tilesets and walks the layers, noting a DataError in the
 * caller's list and going on. The tilesets come first because classOf searches them for the class
 * of a tile object.
 */
#include "devtools/MapSurvey.h"

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TileFlip.h"
#include "engine/data/TiledTypes.h"

namespace devtools {

using engine::DataError;
using nlohmann::json;

MapSurvey::MapSurvey(const std::filesystem::path& file, const engine::AssetFolder& assets)
    : file_(file), assets_(assets), templates_(assets) {
    shown_ = assets.assetPathOf(file).value_or(file.string());
}

void MapSurvey::readShape() {
    map_ = engine::readJsonFile(file_, shown_);
    const std::string where = shown_ + ": ";
    // The object test has to come first, as value() throws on other JSON kinds. A missing "type"
    // passes as a map, whereas a missing orientation is refused below.
    if (!map_.is_object() || map_.value("type", std::string("map")) != "map") {
        throw DataError(where + "this is not a Tiled map");
    }
    if (map_.value("orientation", std::string()) != "orthogonal") {
        throw DataError(where + "only orthogonal maps are read");
    }
    if (map_.value("infinite", false)) {
        throw DataError(where + "infinite maps are not read");
    }
    // size() and the converter read these values without checking them again.
    for (const char* key : {"width", "height", "tilewidth", "tileheight"}) {
        if (!map_.contains(key) || !map_[key].is_number_integer() || map_[key].get<int>() <= 0) {
            throw DataError(where + "'" + key + "' must be a whole number above 0");
        }
    }
    if (!map_.contains("layers") || !map_["layers"].is_array()) {
        throw DataError(where + "the map has no \"layers\" array");
    }
    // Set last, so a failed check leaves it empty on a first read. centreOf dereferences it
    // untested.
    coordinates_.emplace(map_["tilewidth"].get<int>(), map_["tileheight"].get<int>(),
                         map_["height"].get<int>());
}

void MapSurvey::readObjects(std::vector<std::string>& problems) {
    for (const json& entry : map_.value("tilesets", json::array())) {
        try {
            // A tileset that fails is left out, so objects that took their class from it may be
            // reported as having none.
            tilesets_.push_back(
                engine::TiledTileset::read(entry, file_.parent_path(), assets_, shown_ + ": "));
        } catch (const DataError& error) {
            problems.push_back(error.what());
        }
    }
    readLayers(map_["layers"], problems);
}

engine::Vec2 MapSurvey::size() const {
    return engine::Vec2(map_["width"].get<float>(), map_["height"].get<float>());
}

void MapSurvey::readLayers(const json& layers, std::vector<std::string>& problems) {
    for (const json& layer : layers) {
        if (layer.value("type", std::string()) == "group") {
            // Groups can nest to any depth. Layers of other types, such as tile layers, are passed
            // over.
            readLayers(layer.value("layers", json::array()), problems);
        } else if (layer.value("type", std::string()) == "objectgroup") {
            for (const json& object : layer.value("objects", json::array())) {
                readObject(object, layer.value("name", std::string()), problems);
            }
        }
    }
}

void MapSurvey::readObject(const json& source, const std::string& layer,
                           std::vector<std::string>& problems) {
    MapObject object;
    object.id = source.value("id", 0LL);
    object.name = source.value("name", std::string());
    // Built before the template is applied and again after it, because the template may supply the
    // name.
    object.where =
        shown_ + ": object '" + object.name + "' (id " + std::to_string(object.id) + "): ";
    try {
        const json data =
            templates_.apply(source, file_.parent_path(), shown_ + ": layer '" + layer + "': ");
        object.name = data.value("name", object.name);
        object.where =
            shown_ + ": object '" + object.name + "' (id " + std::to_string(object.id) + "): ";
        object.className = classOf(data);
        object.centre = centreOf(data);
        object.properties = engine::TiledProperty::readAll(data, object.where);
    } catch (const DataError& error) {
        problems.push_back(error.what());
    }
    // Stored even after an error, with the fields filled so far: its id must stay known, or
    // references to it would be reported as broken.
    objects_.push_back(std::move(object));
}

std::string MapSurvey::classOf(const json& data) const {
    std::string className = engine::tiledClassOf(data);
    // The high bits of a gid hold flip flags, which must go before it is compared. With tilesets
    // starting at 1 and 101, gid 105 asks the first for tile 104 and, if that yields no class, the
    // second for tile 4.
    const std::uint32_t gid = engine::TileFlip::of(data.value("gid", 0u)).tile;
    for (const engine::TiledTileset& tileset : tilesets_) {
        if (className.empty() && gid >= tileset.firstGid()) {
            if (const auto* tile = tileset.tile(gid - tileset.firstGid())) {
                className = tile->className;
            }
        }
    }
    return className;
}

engine::Vec2 MapSurvey::centreOf(const json& data) const {
    const auto number = [&](const char* key) { return data.value(key, 0.0); };
    if (data.value("point", false)) {
        return coordinates_->point(number("x"), number("y"));
    }
    // Tiled places a tile object by its bottom left corner and other shapes by the top left.
    // Unrotated, 32 high and at y = 64, the first covers 32 to 64 and the second 64 to 96, with y
    // running down.
    return coordinates_->objectCentre(
        number("x"), number("y"), number("width"), number("height"), number("rotation"),
        data.contains("gid") ? engine::TiledCoordinates::Anchor::BottomLeft
                             : engine::TiledCoordinates::Anchor::TopLeft);
}

}  // namespace devtools
