// Shining cells: some cells of a square grid light up, go dark, and are tapped from memory. These
// are its levels, its dealing, its sizes and its score.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/level.h"

namespace recollect {

class Random;

/// The side of the grid.
enum class SC_PanelModes : std::int32_t { PANEL_3 = 3, PANEL_4, PANEL_5, PANEL_6 };

struct SC_Level : Level {
  SC_PanelModes panelMode_ = SC_PanelModes::PANEL_3;
  int litCells_ = 0;  ///< In each round.
  int showTime_ = 0;  ///< Seconds for which they stay lit.

  int Side() const { return static_cast<int>(panelMode_); }

  static SC_Level Read(LevelRow& row);
};

/// Which cells are lit, in grid order.
std::vector<bool> DealLitCells(const SC_Level& level, Random& random);

/// Both counts run over the whole level. A lost round costs one cell, however many were left in it.
int ShiningCellsScore(int litCells, int errors);

namespace SC_CellResizer {
/// For an aspect factor `k`; 0 for a side that has no layout.
float ComputeCellSize(SC_PanelModes side, float k);
}  // namespace SC_CellResizer

}  // namespace recollect
