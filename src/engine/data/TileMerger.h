#pragma once
// Merges the solid cells of a tile layer into few rectangles for colliders. Cells carry a kind
// (-1: not solid); only cells of the same kind merge. Greedy: from the top-left, each rectangle
// takes the longest run of a row, then grows down while the rows below repeat that run.

#include <vector>

namespace engine {

struct TileRect {
    int column, row;  // the top-left cell (rows count down from the top, as in Tiled)
    int width, height;
    int kind;
};

// `kinds` holds width * height entries, row by row from the top.
std::vector<TileRect> mergeTiles(const std::vector<int>& kinds, int width, int height);

}  // namespace engine
