/*
 * Reads and checks levels, turns their layouts, and works out cell sizes and scores.
 * RR_Level::Read checks the side through ComputeCellSize before ReadLayout measures a layout
 * against it. LevelModifier turns a copy, so the level keeps its own layout and its obstacle count
 * still holds.
 */
#include "games/risky_road/rules.h"

#include <algorithm>

#include "engine/random.h"
#include "games/common/aspect_factor.h"

namespace recollect {
namespace {

constexpr int kQuarterTurns = 4;
constexpr float kKeptPerError = 0.75f;

int Count(const RR_Layout& cells, RR_CellType type) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), type));
}

RR_Layout ReadLayout(LevelRow& row, std::ptrdiff_t side) {
  RR_Layout cells;
  for (const char digit : row.Text()) {
    row.Require(digit >= '0' && digit <= '3', "a layout is made of the digits 0 to 3");
    cells.push_back(static_cast<RR_CellType>(digit - '0'));
  }
  row.Require(std::ssize(cells) == side * side, "a layout needs side x side digits");
  row.Require(Count(cells, RR_CellType::Character) == 1 && Count(cells, RR_CellType::Goal) > 0,
              "a layout needs one animal and a goal");
  return cells;
}

}  // namespace

RR_Level RR_Level::Read(LevelRow& row) {
  RR_Level level;
  level.panelMode_ = static_cast<RR_PanelModes>(row.Int());
  row.Require(RR_CellResizer::ComputeCellSize(level.panelMode_, 0) > 0, "the side must be 3 to 6");
  level.showTime_ = row.Int();
  for (RR_Layout& cells : level.cells_) {
    cells = ReadLayout(row, level.Side());
    level.obstacles_ += Count(cells, RR_CellType::Obstacle);
  }
  return level;
}

RR_Layout RotateLevel(const RR_Layout& cells, int side) {
  RR_Layout turned;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // With side 3, the top left cell 0 lands at row 0, column 2, as (3 - 1 - 2) * 3 + 0 = 0.
      turned.push_back(cells[(side - 1 - column) * side + row]);
    }
  }
  return turned;
}

RR_Layout LevelModifier(RR_Layout cells, int side, Random& random) {
  for (int turns = random.Range(0, kQuarterTurns); turns > 0; --turns) {
    cells = RotateLevel(cells, side);
  }
  return cells;
}

int RiskyRoadScore(int errors, int obstacles) {
  // Testing errors > 0 keeps a level without obstacles from scoring 0. Short of hitting them all,
  // two errors leave 0.75 * 0.75 = 0.5625 of kBestScore, cut to a whole number.
  if (errors > 0 && errors == obstacles) return 0;
  float score = kBestScore;
  for (int error = 0; error < errors; ++error) score *= kKeptPerError;
  return static_cast<int>(score);
}

// Cells shrink as the side grows, so the grid stays about as wide: the first values give 264 (3 *
// 88) to 272 (4 * 68), the second 390 to 400. A value outside the enum falls through to 0.
float RR_CellResizer::ComputeCellSize(RR_PanelModes panelMode, float k) {
  switch (panelMode) {
    case RR_PanelModes::PANEL_3: return ByAspect{88, 130}.WholeAt(k);
    case RR_PanelModes::PANEL_4: return ByAspect{68, 100}.WholeAt(k);
    case RR_PanelModes::PANEL_5: return ByAspect{54, 80}.WholeAt(k);
    case RR_PanelModes::PANEL_6: return ByAspect{45, 66}.WholeAt(k);
  }
  return 0;
}

}  // namespace recollect
