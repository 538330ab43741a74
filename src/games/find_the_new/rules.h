// Find the new: some pictures are shown, come back among others, and the others are to be tapped.
// These are its levels, its dealing, its sizes and its score.
#pragma once

#include <vector>

#include "games/common/level.h"

namespace recollect {

class Random;

struct FN_Level : Level {
  int cardAmount_ = 0;  ///< On the play grid: the shown pictures and the new ones.
  int shownCards_ = 0;
  int showTime_ = 0;  ///< Seconds.

  static FN_Level Read(LevelRow& row);
  /// A count that has no layout lies in one row.
  static int GetColumnAmount(int count);
};

/// For each slot of the play grid, the position of its picture in the list whose first
/// `shownCards_` were shown.
std::vector<int> DealPlayGrid(const FN_Level& level, Random& random);

/// The share of the new pictures that were found.
int FindTheNewScore(int solvedCards, int cardsToSolve);

struct FN_BoardLayout {
  float cellSize = 0;
  float panelY = 0;
  float endScale = 0;  ///< Of the board beside the result.
};

namespace FN_CellResizer {
/// For an aspect factor `k`; all zero for a number of cards that has no layout.
FN_BoardLayout ComputeCellSize(int count, float k);
}  // namespace FN_CellResizer

}  // namespace recollect
