#pragma once
// Tiled object templates (.tj/.json): an object that names a template takes every field it
// leaves out from the template's object, and the template's properties under its own. A
// template's tile object whose tile has a class gets that class, read from the template's own
// tileset. Each template file is read once per TiledTemplates.

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFolder.h"

namespace engine {

class TiledTemplates {
  public:
    explicit TiledTemplates(const AssetFolder& assets) : assets_(assets) {}

    // The object with its template applied (the object itself when it names none). `folder` is
    // the folder of the map; `where` starts every DataError.
    nlohmann::json apply(const nlohmann::json& object, const std::filesystem::path& folder,
                         const std::string& where);

  private:
    const nlohmann::json& load(const std::filesystem::path& file, const std::string& where);

    const AssetFolder& assets_;
    std::map<std::string, nlohmann::json> objects_;  // template file -> its object
};

}  // namespace engine
