#pragma once
// The cells of a Tiled tile layer: its "data" as saved by Tiled, either a CSV array of numbers
// or base64 text, uncompressed or compressed with zlib or gzip. Zstandard compression is
// refused with a message saying how to save the map instead.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The layer's global tile ids (with flip flags), row by row from the top-left corner; there
// are `cells` of them. Throws a DataError starting with `where`.
std::vector<std::uint32_t> readTileLayerData(const nlohmann::json& layer, std::size_t cells,
                                             const std::string& where);

}  // namespace engine
