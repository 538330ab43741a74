// Puts a node's active children into rows of equal cells, from the top left.
#pragma once

#include "engine/box.h"
#include "engine/layout.h"

namespace recollect {

struct Grid {
  int columns = 1;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Insets padding;
  /// Where the cells lie when the node is larger than they are.
  Vec2 align = anchor::kCentre;
  /// The columns share the node's width, whatever `cellSize.x` says.
  bool fillsWidth = false;
  bool centresLastRow = false;
  /// The node takes the size of its cells (only their height with `fillsWidth`).
  bool fitsContent = false;

  bool operator==(const Grid&) const = default;
};

class GridLayout : public Layout {
 public:
  explicit GridLayout(const Grid& grid = {}) : grid_(grid) {}

  const Grid& grid() const { return grid_; }
  /// `layout.Edit().columns = 4;`
  Grid& Edit() {
    Invalidate();
    return grid_;
  }

 private:
  void Arrange() override;

  Grid grid_;
};

}  // namespace recollect
