/*
 * Covers the non-negative cells of a grid with rectangles that do not overlap, each of a single
 * kind. Cells are scanned row by row, and a cell not yet covered becomes the top-left corner of
 * the next rectangle, so the output follows that order. `kinds` must hold at least width * height
 * entries, as the indices are not checked.
 */
#include "engine/data/TileMerger.h"

namespace engine {

std::vector<TileRect> mergeTiles(const std::vector<int>& kinds, int width, int height) {
    std::vector<bool> used(kinds.size(), false);
    const auto at = [width](int column, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(column);
    };
    const auto free = [&](int column, int row, int kind) {
        return kinds[at(column, row)] == kind && !used[at(column, row)];
    };
    std::vector<TileRect> out;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int kind = kinds[at(column, row)];
            if (kind < 0 || used[at(column, row)]) {
                continue;
            }
            int runWidth = 1;
            while (column + runWidth < width && free(column + runWidth, row, kind)) {
                ++runWidth;
            }
            int runHeight = 1;
            // A row below is added only if it is free across the whole run. For rows "1 1 2" and
            // "1 1 2" the result is a 2x2 rectangle of kind 1, then a 1x2 one of kind 2.
            for (bool grows = true; grows && row + runHeight < height;) {
                for (int c = column; c < column + runWidth && grows; ++c) {
                    grows = free(c, row + runHeight, kind);
                }
                runHeight += grows ? 1 : 0;
            }
            for (int r = row; r < row + runHeight; ++r) {
                for (int c = column; c < column + runWidth; ++c) {
                    used[at(c, r)] = true;
                }
            }
            out.push_back({column, row, runWidth, runHeight, kind});
        }
    }
    return out;
}

}  // namespace engine
