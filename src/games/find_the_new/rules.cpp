/*
 * Holds the level data, the layout table, the deal and the score, with no state of its own. Read
 * admits only card counts found in the table, and the column and size lookups search that same
 * table.
 */
#include "games/find_the_new/rules.h"

#include <array>
#include <numeric>

#include "engine/random.h"
#include "games/common/aspect_factor.h"

namespace recollect {
namespace {

struct LayoutRow {
  int cards;
  int columns;
  ByAspect cell, panelY, endScale;
};

// Each count is a multiple of its columns, so no row is left short: 21 cards fill 7 rows of 3.
constexpr auto kLayouts = std::to_array<LayoutRow>({
    {2, 2, {125, 140}, {0, -21}, {1.0f, 0.8f}},
    {3, 3, {85, 140}, {0, -21}, {1.0f, 0.8f}},
    {4, 2, {125, 160}, {0, -21}, {1.0f, 0.8f}},
    {6, 2, {125, 140}, {0, -21}, {0.7f, 0.7f}},
    {8, 2, {115, 100}, {-12, -21}, {0.6f, 0.7f}},
    {12, 3, {85, 100}, {0, -21}, {0.8f, 0.7f}},
    {16, 4, {65, 100}, {0, -21}, {0.9f, 0.7f}},
    {18, 3, {75, 75}, {-17, -21}, {0.6f, 0.6f}},
    {20, 4, {65, 90}, {0, -21}, {0.8f, 0.6f}},
    {21, 3, {65, 75}, {0, -21}, {0.7f, 0.6f}},
    {24, 4, {65, 75}, {0, -21}, {0.7f, 0.6f}},
});

const LayoutRow* LayoutOf(int count) {
  for (const LayoutRow& row : kLayouts) {
    if (row.cards == count) return &row;
  }
  return nullptr;
}

}  // namespace

FN_Level FN_Level::Read(LevelRow& row) {
  FN_Level level;
  level.cardAmount_ = row.Int();
  level.shownCards_ = row.Int();
  level.showTime_ = row.Int();

  // Both counts need a row, because the shown pictures and the play grid are each laid out by
  // their own number.
  row.Require(LayoutOf(level.cardAmount_) && LayoutOf(level.shownCards_),
              "there is no layout for that many cards");
  // More shown than played would make the number of cards to find negative.
  row.Require(level.shownCards_ <= level.cardAmount_, "more cards are shown than played");
  return level;
}

int FN_Level::GetColumnAmount(int count) {
  const LayoutRow* row = LayoutOf(count);
  return row ? row->columns : count;
}

std::vector<int> DealPlayGrid(const FN_Level& level, Random& random) {
  // Holds each position from 0 to cardAmount_ - 1 once, so no position is dealt twice.
  std::vector<int> pictures(level.cardAmount_);
  std::iota(pictures.begin(), pictures.end(), 0);
  random.Shuffle(pictures);
  return pictures;
}

int FindTheNewScore(int solvedCards, int cardsToSolve) {
  // Multiplies before dividing, as 3 / 8 in whole numbers would already be 0. Zero cards to find
  // gives 0 and avoids the division.
  return cardsToSolve == 0 ? 0 : solvedCards * kBestScore / cardsToSolve;
}

FN_BoardLayout FN_CellResizer::ComputeCellSize(int count, float k) {
  const LayoutRow* row = LayoutOf(count);
  if (!row) return {};
  return {row->cell.WholeAt(k), row->panelY.WholeAt(k), row->endScale.At(k)};
}

}  // namespace recollect
