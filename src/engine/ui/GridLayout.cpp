/*
 * Collects the children to place, works out rows and columns, aligns the whole block within the
 * element and writes each cell's anchors, size and position. Every call recomputes this from the
 * current settings.
 */
#include "engine/ui/GridLayout.h"

#include <cmath>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

int GridLayout::columnsFor(float width) const {
    if (columns > 0) {
        return columns;
    }
    const float pitch = cellSize.x + spacing.x;
    // n cells need only n - 1 gaps, so one gap is added to the width first: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. A container narrower than one cell still gets one
    // column.
    return pitch > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / pitch))) : 1;
}

void GridLayout::arrange() {
    std::vector<UIRect*> cells;
    GameObject& container = gameObject();
    for (std::size_t i = 0; i < container.childCount(); ++i) {
        GameObject& child = container.child(i);
        if (UIRect* rect = child.getComponent<UIRect>(); rect && child.activeSelf()) {
            cells.push_back(rect);
        }
    }
    if (cells.empty()) {
        return;
    }
    const Vec2 area = UIRect::sizeOf(container);
    const UIRect* own = container.getComponent<UIRect>();
    const Vec2 pivot = own ? own->pivot : Vec2(0.5f);
    const int perRow = columnsFor(area.x);
    const int count = static_cast<int>(cells.size());
    const int usedColumns = std::min(count, perRow);
    // Rounds up so a part-filled last row counts: 7 cells at 3 per row give 9 / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 block{
        static_cast<float>(usedColumns) * cellSize.x +
            static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    // In the container's local space (origin at its pivot, y up).
    const Vec2 min = -pivot * area;
    const float left = min.x + (area.x - block.x) * childAlignment.x;
    const float top = min.y + area.y - (area.y - block.y) * (1 - childAlignment.y);
    const Vec2 anchor = min + 0.5f * area;
    for (int i = 0; i < count; ++i) {
        UIRect& cell = *cells[static_cast<std::size_t>(i)];
        const int column = i % perRow;
        const int row = i / perRow;
        const Vec2 center{
            left + static_cast<float>(column) * (cellSize.x + spacing.x) + cellSize.x / 2,
            top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y / 2};
        cell.anchorMin = cell.anchorMax = Vec2(0.5f);
        cell.size = cellSize;
        // The position is that of the cell's pivot, measured from the middle of the area where its
        // anchors sit. With a pivot of (0, 0) and a cell of 100, it lies 50 left of and below the
        // cell's centre.
        const Vec2 at = center + (cell.pivot - 0.5f) * cellSize - anchor;
        Transform& t = cell.transform();
        t.setLocalPosition({at.x, at.y, t.localPosition().z});
    }
}

}  // namespace engine
