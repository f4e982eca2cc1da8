#pragma once
// Colours written as hexadecimal text. Scene files write "#RRGGBB" or "#RRGGBBAA"; Tiled writes
// "#RRGGBB" or "#AARRGGBB" (alpha first).

#include <optional>
#include <string_view>

#include "engine/core/Types.h"

namespace engine {

enum class AlphaPlace { Last, First };

// The colour, or nothing when the text is not '#' and 6 or 8 hexadecimal digits.
std::optional<Color> parseHexColor(std::string_view text, AlphaPlace alpha);

}  // namespace engine
