#include "engine/data/TileFlip.h"

namespace engine {

TileFlip TileFlip::of(std::uint32_t gid) {
    return {gid & ~kFlags, (gid & kHorizontal) != 0, (gid & kVertical) != 0,
            (gid & kDiagonal) != 0};
}

TileFlip::Placement TileFlip::placement() const {
    if (!diagonal) {
        return {0, horizontal, vertical};
    }
    // In world axes (y up) the diagonal flip maps (x, y) to (-y, -x): a mirror in x followed by
    // a quarter turn anticlockwise. A horizontal flip after it negates x, a vertical one y:
    //   D      -> (-y, -x): flipX, +90       D+H   -> ( y, -x): -90
    //   D+V    -> (-y,  x): +90              D+H+V -> ( y,  x): flipX, -90
    if (horizontal) {
        return {-90, vertical, false};
    }
    return {90, !vertical, false};
}

}  // namespace engine
