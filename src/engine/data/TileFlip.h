#pragma once
// The flip flags of a Tiled global tile id, and the sprite placement that draws them.
//
// Tiled stores three flags in the top bits of a tile number: horizontal (bit 31), vertical
// (bit 30) and diagonal (bit 29, a flip across the top-left to bottom-right diagonal, applied
// before the other two; with them it makes the quarter turns). Bit 28 (hexagonal maps only) is
// cleared.

#include <cstdint>

namespace engine {

struct TileFlip {
    static constexpr std::uint32_t kHorizontal = 0x80000000u;
    static constexpr std::uint32_t kVertical = 0x40000000u;
    static constexpr std::uint32_t kDiagonal = 0x20000000u;
    static constexpr std::uint32_t kHexRotation = 0x10000000u;
    static constexpr std::uint32_t kFlags = kHorizontal | kVertical | kDiagonal | kHexRotation;

    std::uint32_t tile = 0;  // the global tile id without flags
    bool horizontal = false;
    bool vertical = false;
    bool diagonal = false;

    static TileFlip of(std::uint32_t gid);

    // The same picture as a sprite drawn with flipX and flipY (in its own axes) and then turned
    // by `degrees` (anticlockwise, world y up). Without the diagonal flag the turn is 0.
    struct Placement {
        float degrees = 0;
        bool flipX = false;
        bool flipY = false;
    };
    Placement placement() const;
};

}  // namespace engine
