#pragma once
// GridLayout: places the active children of its element (those with a UIRect) in a grid of
// equal cells, row by row from the top left, in hierarchy order. It drives the children's
// rectangles: each gets anchors (0.5, 0.5), the cell size and the local position of its cell;
// whatever else set those is overwritten before the canvas draws or catches the pointer.
//
// Settings (scene data):
//   cellSize        vector2, (100, 100)  size of each cell, reference pixels
//   spacing         vector2, (0, 0)      gap between columns (x) and rows (y)
//   columns         int, 0               cells per row; 0 fits as many as the width takes
//   childAlignment  vector2, (0.5, 0.5)  where the block of cells sits in the element, as a
//                                        fraction from the bottom left ((0, 1): top left)

#include "engine/core/Behaviour.h"

namespace engine {

class GridLayout : public Behaviour<GridLayout> {
  public:
    static constexpr const char* kClassName = "GridLayout";

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;
    Vec2 childAlignment{0.5f, 0.5f};

    // Lays the children out now (the canvas does this every frame).
    void arrange();
    // The columns used for a container of `width` reference pixels.
    int columnsFor(float width) const;

    static void describe(ClassTable<GridLayout>& t) {
        t.setting("cellSize", &GridLayout::cellSize);
        t.setting("spacing", &GridLayout::spacing);
        t.setting("columns", &GridLayout::columns);
        t.setting("childAlignment", &GridLayout::childAlignment);
    }
};

}  // namespace engine
