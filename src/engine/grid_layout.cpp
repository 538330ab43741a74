/*
 * Arranges active children row by row, working out the cell size first, then the block that all
 * cells cover, and last the spare room that the alignment shares out.
 */
#include "engine/grid_layout.h"

#include <algorithm>

#include "engine/node.h"

namespace recollect {

void GridLayout::Arrange() {
  const auto children = ActiveChildren();
  const int count = static_cast<int>(children.size());
  const int columns = std::max(grid_.columns, 1);
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 padding = grid_.padding.Total();

  Vec2 cell = grid_.cellSize;
  if (grid_.fillsWidth) {
    cell.x = (node().Size().x - padding.x + grid_.spacing.x) / static_cast<float>(columns) -
             grid_.spacing.x;
  }
  const Vec2 step = cell + grid_.spacing;
  const int usedColumns = grid_.fillsWidth ? columns : std::min(columns, count);
  // Without children, subtracting the spacing would give a negative block.
  const Vec2 block = count > 0 ? step * Vec2(usedColumns, rows) - grid_.spacing : Vec2{0, 0};
  if (grid_.fitsContent) {
    node().SetHeight(block.y + padding.y);
    if (!grid_.fillsWidth) node().SetWidth(block.x + padding.x);
  }

  const Vec2 spare = node().Size() - padding - block;
  const Vec2 first{grid_.padding.left + spare.x * grid_.align.x,
                   -grid_.padding.top - spare.y * (1 - grid_.align.y)};
  for (int i = 0; i < count; ++i) {
    Vec2 slot(i % columns, -(i / columns));
    if (grid_.centresLastRow && i / columns == rows - 1) {
      // With 7 children in 3 columns the last row holds 1, so it moves right by (3 - 1) / 2 = 1
      // column.
      slot.x += static_cast<float>(usedColumns - (count - (rows - 1) * columns)) / 2;
    }
    children[i]->Place(anchor::kTopLeft, first + step * slot, cell);
  }
}

}  // namespace recollect
