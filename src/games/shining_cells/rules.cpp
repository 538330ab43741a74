/*
 * Checks a level's row, deals the lit cells, sizes the grid and scores it. The size table also
 * decides which sides exist: a side without an entry yields 0, and `Read` turns its level down.
 */
#include "games/shining_cells/rules.h"

#include <algorithm>

#include "engine/random.h"
#include "games/common/aspect_factor.h"

namespace recollect {

SC_Level SC_Level::Read(LevelRow& row) {
  SC_Level level;
  level.panelMode_ = static_cast<SC_PanelModes>(row.Int());
  level.litCells_ = row.Int();
  level.showTime_ = row.Int();

  // A number cast to the enum may name no side, so the size serves as the test; side 4 then allows
  // 1 to 16 lit cells.
  const bool hasLayout = SC_CellResizer::ComputeCellSize(level.panelMode_, 0) > 0;
  row.Require(hasLayout && level.litCells_ > 0 && level.litCells_ <= level.Side() * level.Side(),
              "the side must be 3 to 6, with 1 to side x side lit cells");
  return level;
}

std::vector<bool> DealLitCells(const SC_Level& level, Random& random) {
  const int cells = level.Side() * level.Side();
  std::vector<bool> lit(cells);
  std::fill_n(lit.begin(), std::min(level.litCells_, cells), true);
  random.Shuffle(lit);
  return lit;
}

// Multiplies before the integer division, which would otherwise drop the fraction: 20 lit and 3
// errors give 17/20 of the best score.
int ShiningCellsScore(int litCells, int errors) {
  return litCells == 0 ? 0 : (litCells - errors) * kBestScore / litCells;
}

float SC_CellResizer::ComputeCellSize(SC_PanelModes side, float k) {
  switch (side) {
    case SC_PanelModes::PANEL_3: return ByAspect{75, 120}.WholeAt(k);
    case SC_PanelModes::PANEL_4: return ByAspect{55, 95}.WholeAt(k);
    case SC_PanelModes::PANEL_5: return ByAspect{45, 75}.WholeAt(k);
    case SC_PanelModes::PANEL_6: return ByAspect{40, 65}.WholeAt(k);
  }
  return 0;
}

}  // namespace recollect
