/*
 * Builds a tileset from a map's JSON entry and looks its tiles up by local id. read() takes the
 * first id from the entry, then finds the tile data in the entry itself or in the JSON file it
 * names, and passes it to readTiles() with the folder that image paths start from. readTiles()
 * first cuts a grid image into tiles, then lays the listed tile entries over them in the same map,
 * keyed by id. The checks made here throw a DataError that begins with the place in the data.
 */
#include "engine/data/TiledTileset.h"

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TiledTypes.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing key and a value that is not an integer, such as 16.5 or "16", both give `otherwise`,
// so the caller cannot tell them apart.
int whole(const json& data, const char* key, int otherwise) {
    const json* value = data.contains(key) ? &data[key] : nullptr;
    return value && value->is_number_integer() ? value->get<int>() : otherwise;
}

std::string imageAsset(const json& data, const std::filesystem::path& folder,
                       const AssetFolder& assets, const std::string& where) {
    // A missing "image" reads as empty text. The path is first turned into an asset path, because
    // the existence check and the result both work on that form.
    const std::string image = data.value("image", std::string());
    const std::optional<std::string> asset = assets.assetPathOf(folder / image);
    if (!asset) {
        throw DataError(where + "the image '" + image + "' lies outside the asset folder " +
                        assets.root().string());
    }
    if (!assets.exists(*asset)) {
        throw DataError(where + "the image '" + image + "' does not exist (looked for " +
                        assets.file(*asset).string() + ")");
    }
    return *asset;
}

}  // namespace

TiledTileset TiledTileset::read(const json& entry, const std::filesystem::path& mapFolder,
                                const AssetFolder& assets, const std::string& where) {
    if (!entry.is_object() || !entry.contains("firstgid") ||
        !entry["firstgid"].is_number_integer()) {
        throw DataError(where + "a tileset entry needs a \"firstgid\", found " +
                        describeJson(entry));
    }
    TiledTileset tileset;
    tileset.firstGid_ = entry["firstgid"].get<std::uint32_t>();
    if (!entry.contains("source")) {
        tileset.name_ = entry.value("name", std::string());
        tileset.readTiles(entry, mapFolder, assets, where + "tileset '" + tileset.name_ + "': ");
        return tileset;
    }
    const std::string source = entry["source"].get<std::string>();
    const std::filesystem::path file = mapFolder / source;
    // Tested before the file is opened, so the message names the format instead of a JSON parse
    // failure.
    if (file.extension() == ".tsx") {
        throw DataError(where + "the tileset '" + source +
                        "' is in Tiled's XML format, which is not read; export it as JSON (.tsj)");
    }
    // From here on messages name the tileset file, not the place in the map: by asset path when it
    // has one, otherwise by its file path.
    const std::string shown = assets.assetPathOf(file).value_or(file.string());
    const json data = readJsonFile(file, shown);
    if (!data.is_object()) {
        throw DataError(shown + ": a tileset file is a JSON object");
    }
    tileset.name_ = data.value("name", std::string());
    // Images of an external tileset are relative to its own file. With map folder "maps" and
    // source "../tiles/a.tsj", they are looked up from "maps/../tiles".
    tileset.readTiles(data, file.parent_path(), assets, shown + ": ");
    return tileset;
}

void TiledTileset::readTiles(const json& data, const std::filesystem::path& folder,
                             const AssetFolder& assets, const std::string& where) {
    const int tileWidth = whole(data, "tilewidth", 0);
    const int tileHeight = whole(data, "tileheight", 0);
    if (data.contains("image")) {
        const std::string image = imageAsset(data, folder, assets, where);
        const int columns = whole(data, "columns", 0);
        const int count = whole(data, "tilecount", 0);
        const int margin = whole(data, "margin", 0);
        const int spacing = whole(data, "spacing", 0);
        // The loop below divides by `columns`, so zero must be stopped here.
        if (columns <= 0 || tileWidth <= 0 || tileHeight <= 0) {
            throw DataError(where + "a tileset image needs columns, tilewidth and tileheight");
        }
        for (int id = 0; id < count; ++id) {
            Tile tile;
            tile.id = static_cast<std::uint32_t>(id);
            tile.image = image;
            // The column is id % columns and the row is id / columns. With 4 columns, 16x16 tiles,
            // margin 1 and spacing 2, tile 6 is in column 2, row 1, and starts at (1 + 2 * 18, 1 +
            // 1 * 18) = (37, 19).
            tile.regionOrigin = Vec2(margin + (id % columns) * (tileWidth + spacing),
                                     margin + (id / columns) * (tileHeight + spacing));
            tile.regionSize = tile.pixelSize = Vec2(tileWidth, tileHeight);
            tiles_.emplace(tile.id, std::move(tile));
        }
    }
    if (!data.contains("tiles")) {
        return;
    }
    for (const json& entry : data["tiles"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
            throw DataError(where + "a tile entry needs an \"id\", found " + describeJson(entry));
        }
        const std::uint32_t id = entry["id"].get<std::uint32_t>();
        const std::string at = where + "tile " + std::to_string(id) + ": ";
        // Finds the grid tile made above or creates an empty one. An entry without its own image
        // thus keeps the grid's picture and only gains its class and properties.
        Tile& tile = tiles_[id];
        tile.id = id;
        if (entry.contains("image")) {  // a collection of images: one picture per tile
            tile.image = imageAsset(entry, folder, assets, at);
            // Also clears a region the grid may have set, since the new image is used whole.
            tile.regionOrigin = tile.regionSize = Vec2(0);
            tile.pixelSize = Vec2(whole(entry, "imagewidth", tileWidth),
                                  whole(entry, "imageheight", tileHeight));
        }
        tile.className = tiledClassOf(entry);
        tile.properties = TiledProperty::readAll(entry, at);
    }
}

const TiledTileset::Tile* TiledTileset::tile(std::uint32_t localId) const {
    const auto found = tiles_.find(localId);
    // A tile that has an entry but no image counts as absent. The returned pointer leads into this
    // tileset's own map, so it must not outlive the tileset.
    return found == tiles_.end() || found->second.image.empty() ? nullptr : &found->second;
}

}  // namespace engine
