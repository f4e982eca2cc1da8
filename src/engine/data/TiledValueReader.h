#pragma once
// Turns Tiled custom properties into setting values. A Tiled "file" is a path relative to the
// file that holds it; the game keeps it as an asset path (relative to assets/), so the file must
// lie inside the asset folder. An "object" property is an object id of the map (0: none); it
// stays pending under that id until the whole map is read.

#include <filesystem>

#include "engine/core/Value.h"
#include "engine/platform/AssetFolder.h"
#include "engine/data/PlanValue.h"
#include "engine/data/TiledProperty.h"

namespace engine {

// The value of `property` for a setting of type `setting`. Throws a DataError (without place)
// when the types do not fit or the value is not what its type says.
PlanValue readTiledValue(const TiledProperty& property, ValueType setting,
                         const std::filesystem::path& folder, const AssetFolder& assets);
// The value of `property` by its own Tiled type.
PlanValue readTiledValue(const TiledProperty& property, const std::filesystem::path& folder,
                         const AssetFolder& assets);
// The key under which a pending reference to the Tiled object `id` waits.
std::string tiledObjectKey(long long id);

}  // namespace engine
