#pragma once
// TiledMapReader: reads a Tiled JSON map (.tmj, orthogonal and finite, as saved by Tiled 1.8 and
// later) into a scene plan, on top of a host plan such as the play prefab. See docs/levels.md.
//
// - Tile layers become level geometry: one object per drawn tile with a SpriteRenderer (its
//   picture cut from the tileset, Tiled's flips honoured), and for the solid tiles a few objects
//   with one BoxCollider2D each, adjacent solid tiles of the same kind merged into rectangles.
//   Tile properties: `solid` (bool), `layer` (int, the physics layer), `tag` and `name`
//   (strings; a tile with either becomes an object of its own), and any BoxCollider2D setting.
// - Object layers place prefabs by the object's class: the class C places
//   prefabs/objects/C.json, named as the object (when it has a name), at the object's centre,
//   turned as it is; its custom properties set settings of the prefab's top object.
// - Each layer's objects go under the host object named by the layer's `parent` property (a
//   name or a path, default "_other"); a layer's `layer` property is the physics layer of its
//   tiles (default 0).
// - The map's own properties go on a top object "map", in a MapProperties component.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/SceneFileReader.h"
#include "engine/data/ScenePlan.h"
#include "engine/data/TiledCoordinates.h"
#include "engine/data/TiledTemplates.h"
#include "engine/data/TiledTileset.h"

namespace engine {

class TiledMapReader {
  public:
    // The folder of the level prefabs, under the asset folder.
    static constexpr const char* kPrefabFolder = "prefabs/objects/";
    // The name of the top object that carries the map's properties.
    static constexpr const char* kMapObjectName = "map";

    // `prefabs` reads the prefabs that objects place; it must outlive this reader.
    explicit TiledMapReader(SceneFileReader& prefabs);
    ~TiledMapReader();

    // The host plan with the map's content added. Throws DataError naming the file, the layer
    // and the object (by name and id) or the tile; `host` is then left as it was.
    ScenePlan read(const std::filesystem::path& mapFile, const ScenePlan& host);

    // The prefab file for a Tiled class.
    static std::string prefabFor(const std::string& className);

  private:
    struct Inherited {
        std::string parent = "_other";
        int layer = 0;
        Vec2 offset{0};
        bool visible = true;
    };
    struct TileRole;

    void checkMap(const nlohmann::json& map);
    void readLayers(const nlohmann::json& layers, const Inherited& inherited);
    void readLayer(const nlohmann::json& layer, Inherited inherited);
    void readTileLayer(const nlohmann::json& layer, const std::string& where, int layerObject,
                       int physicsLayer);
    void readObjectLayer(const nlohmann::json& layer, const std::string& where, int layerObject);
    void placeObject(const nlohmann::json& object, const std::string& layerWhere, int layerObject);
    void setProperties(const nlohmann::json& object, const SceneFile& prefab, int root,
                       const std::string& where);
    const TiledTileset::Tile* tileOf(std::uint32_t gid) const;
    const TileRole& roleOf(std::uint32_t gid, int physicsLayer, const std::string& where);
    ScenePlan::Component sprite(const TiledTileset::Tile& tile, std::uint32_t gid) const;
    ScenePlan::Component collider(const TileRole& role, Vec2 size) const;
    void resolveReferences();
    void addMapProperties(const nlohmann::json& map);
    const ComponentRegistry::Entry& requireClass(const char* name) const;
    const SettingInfo& requireSetting(const ComponentRegistry::Entry& type, const char* name) const;

    SceneFileReader& prefabs_;
    // The state of the map being read.
    ScenePlan plan_;
    std::string file_;
    std::filesystem::path folder_;
    std::optional<TiledCoordinates> coordinates_;
    std::vector<TiledTileset> tilesets_;
    std::map<std::string, int> objects_;  // pending-reference key -> plan index
    std::map<int, std::string> placed_;   // plan index -> how messages name it
    TiledTemplates templates_;
    std::map<std::pair<std::uint32_t, int>, std::unique_ptr<TileRole>> roles_;
    int drawOrder_ = 0;
};

}  // namespace engine
