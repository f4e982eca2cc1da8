#pragma once
// A tileset of a Tiled map, embedded in the map or in an external JSON file (.tsj/.json), either
// one image cut into a grid or a collection of images. Each tile knows where its picture is
// (an asset path and a region in image pixels, top-left origin), its size in pixels, its class
// and its custom properties.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Types.h"
#include "engine/platform/AssetFolder.h"
#include "engine/data/TiledProperty.h"

namespace engine {

class TiledTileset {
  public:
    struct Tile {
        std::uint32_t id = 0;  // local id
        std::string image;     // asset path
        Vec2 regionOrigin{0};  // pixels, from the image's top-left corner
        Vec2 regionSize{0};    // pixels; (0, 0) for the whole image
        Vec2 pixelSize{0};     // the tile's size in pixels
        std::string className;
        std::vector<TiledProperty> properties;
    };

    // Reads an entry of a map's "tilesets": embedded, or {"firstgid", "source"} naming a file
    // relative to `mapFolder`. `where` starts every DataError.
    static TiledTileset read(const nlohmann::json& entry, const std::filesystem::path& mapFolder,
                             const AssetFolder& assets, const std::string& where);

    std::uint32_t firstGid() const { return firstGid_; }
    const std::string& name() const { return name_; }
    // The tile with this local id, or nullptr when the tileset has none.
    const Tile* tile(std::uint32_t localId) const;

  private:
    void readTiles(const nlohmann::json& data, const std::filesystem::path& folder,
                   const AssetFolder& assets, const std::string& where);

    std::uint32_t firstGid_ = 1;
    std::string name_;
    std::map<std::uint32_t, Tile> tiles_;
};

}  // namespace engine
