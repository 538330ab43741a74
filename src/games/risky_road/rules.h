// Risky road: obstacles are shown and hidden, and the animal's road to its goal is drawn around
// them from memory. These are its levels, its layouts, its sizes and its score.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/common/level.h"

namespace recollect {

class Random;

/// The values are the digits of a layout in the level table.
enum class RR_CellType : std::uint8_t { Nothing, Character, Obstacle, Goal };

/// The side of the grid.
enum class RR_PanelModes : std::int32_t { PANEL_3 = 3, PANEL_4, PANEL_5, PANEL_6 };

/// A square grid, row by row from the top left.
using RR_Layout = std::vector<RR_CellType>;

inline constexpr int kRoadRounds = 3;

struct RR_Level : Level {
  RR_PanelModes panelMode_ = RR_PanelModes::PANEL_3;
  int showTime_ = 0;                          ///< Seconds for which the obstacles are shown.
  std::array<RR_Layout, kRoadRounds> cells_;  ///< For each round.
  int obstacles_ = 0;                         ///< In all of them together.

  int Side() const { return static_cast<int>(panelMode_); }

  static RR_Level Read(LevelRow& row);
};

/// A quarter turn clockwise.
RR_Layout RotateLevel(const RR_Layout& cells, int side);
/// None to three quarter turns, so that a replay is not the same picture.
RR_Layout LevelModifier(RR_Layout cells, int side, Random& random);

/// Each error costs a quarter of what is left; hitting every obstacle of the level leaves nothing.
int RiskyRoadScore(int errors, int obstacles);

namespace RR_CellResizer {
/// For an aspect factor `k`; 0 for a side that has no layout.
float ComputeCellSize(RR_PanelModes panelMode, float k);
}  // namespace RR_CellResizer

}  // namespace recollect
