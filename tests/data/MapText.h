/*
 * Puts a map together from the inside out: properties go into objects and layers, and layers and
 * tilesets go into map(), which returns the whole document as JSON. For encoded layer data, cells
 * pass through littleEndian(), then packed() if compression is wanted, and last base64().
 * preparePlayAssets() writes the prefabs and the tileset image that such a map refers to. The
 * builders check nothing and keep no state, so a test can also make a faulty map or change the
 * returned JSON.
 */
#pragma once
// Builders of small Tiled maps for the tests, written the way Tiled 1.8 saves them, and the
// encodings Tiled offers for tile layer data.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TempAssets.h"

namespace test {

using nlohmann::json;

// Both the tileset and the map use it, so one cell of the map is exactly one tile of the image.
inline constexpr int kTile = 32;  // pixels per tile in the test maps

// Tiles of the test tileset (local ids): 0 floor and 1 wall (solid), 2 desk (solid, layer 1),
// 3 trap (solid, name and tag of its own), 4 ice (solid, low friction), 5 window (drawn only).
inline json testTileset(int firstGid = 1) {
    // The braces become a JSON object because each inner list is a pair that starts with a string.
    const auto prop = [](const char* name, const char* type, json value) {
        return json{{"name", name}, {"type", type}, {"value", value}};
    };
    // The sizes must agree: 128 / 32 = 4 columns and 64 / 32 = 2 rows give the tilecount of 8. Map
    // cells hold firstgid plus the local id, so with firstGid 1 the wall (local id 1) is written
    // as 2, and 0 means an empty cell. Ids 5 and 7 have no entry, since Tiled lists only tiles
    // that carry data of their own.
    return json{
        {"firstgid", firstGid},
        {"name", "test"},
        {"tilewidth", kTile},
        {"tileheight", kTile},
        {"tilecount", 8},
        {"columns", 4},
        {"image", "tiles.png"},
        {"imagewidth", 128},
        {"imageheight", 64},
        {"margin", 0},
        {"spacing", 0},
        {"tiles",
         json::array({
             {{"id", 0}, {"properties", {prop("solid", "bool", true)}}},
             {{"id", 1}, {"properties", {prop("solid", "bool", true)}}},
             {{"id", 2}, {"properties", {prop("layer", "int", 1), prop("solid", "bool", true)}}},
             {{"id", 3},
              {"properties",
               {prop("name", "string", "officeTrapTile1"), prop("solid", "bool", true),
                prop("tag", "string", "enemy")}}},
             {{"id", 4},
              {"properties", {prop("friction", "float", 0.05), prop("solid", "bool", true)}}},
             {{"id", 6}, {"type", "OfficeLinkDoor"}},
         })}};
}

// The cells are global tile ids, row by row from the top left, and should number width * height;
// for a 3 by 2 layer, index 4 is column 1 of row 1. They are written as a plain array. Tiled's
// encoded form has a string in "data" and names its "encoding" and "compression", which this
// builder does not set.
inline json tileLayer(const std::string& name, int width, int height,
                      std::vector<std::uint32_t> cells, json properties = json::array()) {
    return json{{"id", 1},
                {"name", name},
                {"type", "tilelayer"},
                {"width", width},
                {"height", height},
                {"x", 0},
                {"y", 0},
                {"opacity", 1},
                {"visible", true},
                {"data", cells},
                {"properties", properties}};
}

// The layer id is fixed at 2, where tileLayer() uses 1, so a map with one layer of each kind has
// distinct ids.
inline json objectLayer(const std::string& name, json objects, json properties = json::array()) {
    return json{{"id", 2},
                {"name", name},
                {"type", "objectgroup"},
                {"draworder", "topdown"},
                {"x", 0},
                {"y", 0},
                {"opacity", 1},
                {"visible", true},
                {"objects", objects},
                {"properties", properties}};
}

// A rectangle object of Tiled 1.8 (the class in "type").
inline json rectObject(int id, const std::string& name, const std::string& type, double x, double y,
                       double width, double height, double rotation = 0,
                       json properties = json::array()) {
    // As in Tiled, positions and sizes are in pixels with y pointing down, and x and y name the
    // top left corner, so (64, 32) is column 2, row 1. The rotation is in degrees clockwise about
    // that corner, which means that a turned rectangle's centre moves as well.
    return json{{"id", id},         {"name", name},
                {"type", type},     {"x", x},
                {"y", y},           {"width", width},
                {"height", height}, {"rotation", rotation},
                {"visible", true},  {"properties", properties}};
}

// For the type "object" the value is the id of another object in the map, so it must match an id
// given to rectObject().
inline json property(const char* name, const char* type, json value) {
    return json{{"name", name}, {"type", type}, {"value", value}};
}

// The default tileset is wrapped with json::array so that even a single one stays a list, which is
// the form the format asks for.
inline json map(int width, int height, json layers, json tilesets = json::array({testTileset()}),
                json properties = json::array()) {
    // Because "infinite" is false, layers hold one flat block of cells and not chunks. The two
    // "next" counters are fixed, and they agree with layer ids up to 2 and object ids below 20.
    return json{{"type", "map"},
                {"version", "1.8"},
                {"tiledversion", "1.8.2"},
                {"orientation", "orthogonal"},
                {"renderorder", "right-down"},
                {"infinite", false},
                {"width", width},
                {"height", height},
                {"tilewidth", kTile},
                {"tileheight", kTile},
                {"nextlayerid", 3},
                {"nextobjectid", 20},
                {"layers", layers},
                {"tilesets", tilesets},
                {"properties", properties}};
}

// Turns each group of three bytes into 24 bits and then into four digits of 6 bits. A short last
// group is filled with zero bits and marked with "=": the single byte "M" (77) gives 19, 16 and
// two pads, "TQ==".
inline std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast matters for bytes above 127: as a signed char they would be negative and fill
        // the upper bits of n with ones.
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        n |= i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0;
        n |= i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// Tiled stores each cell as four bytes, lowest first, so 258 becomes 2, 1, 0, 0. Shifting gives
// the same bytes on any machine, and the top bits, which Tiled uses as flip flags, are kept.
inline std::string littleEndian(const std::vector<std::uint32_t>& cells) {
    std::string out;
    for (std::uint32_t cell : cells) {
        for (int shift = 0; shift < 32; shift += 8) {
            out += static_cast<char>((cell >> shift) & 0xff);
        }
    }
    return out;
}

// Compresses with zlib's header (windowBits 15) or gzip's (31).
inline std::string packed(const std::string& bytes, int windowBits) {
    // The zeroed stream leaves the allocator fields null, which tells zlib to use its own; they
    // must be set before the init call.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Asked after the init call, so the bound takes the chosen header into account. With this much
    // room a single deflate() with Z_FINISH can write everything and no loop is needed.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    // zlib's input pointer is not const by default, but deflate() only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the upper bound to the bytes really written; leftover zeros would
    // otherwise follow the compressed data.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// An asset folder with a play prefab and level prefabs of the same shape as the game's (built
// from the stand-in classes, so that these tests do not follow the game's own art and
// components), a test tileset image and the stand-in "Sampler" prefab; maps go into levels/.
inline void preparePlayAssets(const TempAssets& assets) {
    // "_LevelParent" sits one level below "world" and has a child of its own, so code that looks
    // for it must search deeper than the top-level objects.
    assets.write(
        "prefabs/play.json",
        R"({"objects": [{"name": "world", "children": [{"name": "_LevelParent", "children": [{"name": "_other"}]}]}, {"name": "_Charactor"}]})");
    // The "tiled" block gives a property's type for the editor, and "objects" holds what gets
    // built. DoorType has the same name in both, and the 0 is the prefab's own value.
    assets.write(
        "prefabs/objects/OfficeLinkDoor.json",
        R"({"tiled": {"color": "#e08020", "properties": {"DoorType": "int"}}, "objects": [{"name": "door", "tag": "door", "components": [{"class": "OfficeLinkDoor", "DoorType": 0}, {"class": "TriggerVolume", "size": [1, 2, 1], "isTrigger": true}]}]})");
    assets.write(
        "prefabs/objects/OfficeEnemy.json",
        R"({"tiled": {"color": "#d02040", "properties": {"isMoveL": "bool", "isMoveR": "bool"}}, "objects": [{"name": "enemy", "tag": "enemy", "layer": 2, "components": [{"class": "OfficeEnemy", "isMoveL": true, "isMoveR": false}, {"class": "Rigidbody2D", "bodyType": "dynamic", "fixedRotation": true}, {"class": "BoxCollider2D", "size": [0.8, 0.9]}, {"class": "TriggerVolume", "size": [0.8, 0.9, 1], "isTrigger": true}], "children": [{"name": "enemyanim"}]}]})");
    // All three links are null in the prefab and declared as object properties, so their targets
    // have to come from the map.
    assets.write(
        "prefabs/objects/OfficeSwitcher.json",
        R"({"tiled": {"color": "#2080e0", "properties": {"platForm": "object", "platFormOri": "object", "platFormDes": "object"}}, "objects": [{"name": "officeSwicher", "components": [{"class": "OfficeSwitcher", "platForm": null, "platFormOri": null, "platFormDes": null}, {"class": "BoxCollider2D", "size": [1, 0.3], "offset": [0, -0.35], "isTrigger": true}]}]})");
    assets.write(
        "prefabs/objects/PlayerStart.json",
        R"({"tiled": {"color": "#30c030"}, "objects": [{"name": "PlayerStart", "tag": "Respawn"}]})");
    assets.write("prefabs/objects/Marker.json",
                 R"({"tiled": {"color": "#808080"}, "objects": [{"name": "marker"}]})");
    // "size" in the "tiled" block names a field of one of the prefab's components, here the box
    // collider's, as TriggerArea below does for its trigger volume.
    assets.write(
        "prefabs/objects/Platform.json",
        R"({"tiled": {"color": "#a07040", "size": ["BoxCollider2D.size"]}, "objects": [{"name": "platform", "components": [{"class": "Rigidbody2D", "bodyType": "kinematic"}, {"class": "BoxCollider2D", "size": [3, 0.5]}]}]})");
    assets.write(
        "prefabs/objects/TriggerArea.json",
        R"({"tiled": {"color": "#40c0c0", "size": ["TriggerVolume.size"]}, "objects": [{"name": "triggerArea", "components": [{"class": "TriggerArea"}, {"class": "TriggerVolume", "size": [2, 2, 1], "isTrigger": true}]}]})");
    assets.write(
        "prefabs/objects/officeDoorKey.json",
        R"({"tiled": {"color": "#f0d020"}, "objects": [{"name": "doorKey", "components": [{"class": "officeDoorKey"}, {"class": "TriggerVolume", "size": [0.6, 0.6, 1], "isTrigger": true}]}]})");
    // Tiled takes image paths relative to the map, so the "tiles.png" of testTileset() has to lie
    // beside the maps in levels/.
    assets.write("levels/tiles.png", "not read by the loader");
    assets.write("sound/door.ogg", "not read by the loader");
    // Unlike the other files in prefabs/objects/, this one has no "tiled" block.
    assets.write("prefabs/objects/Sampler.json", R"({"objects": [
        {"name": "sampler", "components": [{"class": "Sampler"}]}]})");
}

}  // namespace test
