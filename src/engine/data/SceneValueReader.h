#pragma once
// How scene and prefab files write setting values, read into PlanValues:
//
//   bool       true                   int     3              float   2.5 (or 2)
//   string     "text", or {"asset": "art/door.svg"} for an asset path that must exist
//   vector2    [x, y]                 vector  [x, y, z] (or [x, y]: z is 0)
//   colour     "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] from 0 to 1
//   object     {"ref": "someId"} (an object of the same file with that "id"), or null
//   list       [ ... ], each entry written as its type says
//
// A value that does not fit is a DataError whose text says what was expected and what was found;
// the caller puts the file, the object and the setting in front of it.

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"
#include "engine/platform/AssetFolder.h"
#include "engine/data/PlanValue.h"

namespace engine {

// `element` is the type of a list's entries (for type List).
PlanValue readSceneValue(const nlohmann::json& data, ValueType type, ValueType element,
                         const AssetFolder& assets);

}  // namespace engine
