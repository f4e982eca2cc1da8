#pragma once
// MapSurvey: a light reading of a Tiled map for the level check: its size and, for every placed
// object, its id, name, class, centre and properties, templates applied. Unlike the map loader
// it goes on past an object it cannot read, so that the check can list every problem.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFolder.h"
#include "engine/data/TiledCoordinates.h"
#include "engine/data/TiledProperty.h"
#include "engine/data/TiledTemplates.h"
#include "engine/data/TiledTileset.h"

namespace devtools {

// One placed object of the map, as far as the checks need it.
struct MapObject {
    long long id = 0;
    std::string name;
    std::string className;
    engine::Vec2 centre{0};
    std::vector<engine::TiledProperty> properties;
    std::string where;  // "FILE: object 'name' (id N): "
};

class MapSurvey {
  public:
    // `assets` must outlive the survey.
    MapSurvey(const std::filesystem::path& file, const engine::AssetFolder& assets);

    // Reads the map's shape. Throws DataError when the file cannot be used at all.
    void readShape();
    // Reads the tilesets and objects; what cannot be read goes into `problems`.
    void readObjects(std::vector<std::string>& problems);

    const std::vector<MapObject>& objects() const { return objects_; }
    // How messages name the file: its asset path, or the path given.
    const std::string& shown() const { return shown_; }
    // The map's size in tiles (world units).
    engine::Vec2 size() const;

  private:
    void readLayers(const nlohmann::json& layers, std::vector<std::string>& problems);
    void readObject(const nlohmann::json& source, const std::string& layer,
                    std::vector<std::string>& problems);
    std::string classOf(const nlohmann::json& data) const;
    engine::Vec2 centreOf(const nlohmann::json& data) const;

    std::filesystem::path file_;
    const engine::AssetFolder& assets_;
    engine::TiledTemplates templates_;
    std::string shown_;
    nlohmann::json map_;
    std::optional<engine::TiledCoordinates> coordinates_;
    std::vector<engine::TiledTileset> tilesets_;
    std::vector<MapObject> objects_;
};

}  // namespace devtools
