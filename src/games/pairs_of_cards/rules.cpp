/*
 * Turns a level row into a checked level, deals its cards and scores the play. Read matches the
 * family name against a table whose positions are the values of PC_Families, and accepts just the
 * card counts for which kLayouts has a row. DealPairs uses the level's family and card count to
 * pick pictures, and PairsScore uses the same card count and the level's time as its yardsticks.
 * Neither function checks the level again, so both rely on what Read has required.
 */
#include "games/pairs_of_cards/rules.h"

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "games/common/aspect_factor.h"

namespace recollect {
namespace {

// In the order of PC_Families, since Read casts the position of a name straight to the enum.
// "Flores" is found at 2, which is PC_Families::Flores.
constexpr auto kFamilyNames =
    std::to_array<std::string_view>({"Animales", "Comida", "Flores", "Hogar", "Profesiones",
                                     "Transportes", "Regalos", "Mariposas", "Random"});

// The two weights add up to 1, so the worst errors and the worst time together cost exactly one
// round's share.
constexpr float kErrorWeight = 0.7f;
constexpr float kTimeWeight = 0.3f;
/// This many errors per card, or this much of `minTime_` beyond it, cost their whole weight.
constexpr float kWorstErrorsPerCard = 0.25f;
constexpr float kWorstOvertime = 0.5f;

// Rows are filled by position, and several neighbours have the same type, so swapped values would
// still compile.
struct LayoutRow {
  int cards;
  ByAspect cell, spacingX, spacingY, panelOffset, endScale;
};

constexpr auto kLayouts = std::to_array<LayoutRow>({
    {6, {125, 165}, {15, 5}, {15, 5}, {65, 0}, {0.75f, 0.5f}},
    {8, {115, 115}, {5, 65}, {5, 10}, {0, 0}, {0.7f, 0.57f}},
    {12, {70, 120}, {5, 20}, {20, 20}, {80, 0}, {0.8f, 0.57f}},
    {16, {55, 100}, {5, 10}, {45, 10}, {85, 55}, {1.0f, 0.65f}},
    {18, {70, 80}, {5, 50}, {5, 5}, {0, 0}, {0.7f, 0.57f}},
    {20, {55, 95}, {5, 5}, {30, 5}, {40, 0}, {0.8f, 0.57f}},
    {24, {55, 80}, {5, 25}, {15, 5}, {30, 0}, {0.7f, 0.57f}},
});

}  // namespace

PC_Level PC_Level::Read(LevelRow& row) {
  PC_Level level;
  level.cardAmount_ = row.Int();
  level.minTime_ = row.Int();
  level.showTime_ = row.Int();
  level.rows_ = row.Int();
  level.cols_ = row.Int();
  const auto* family = std::find(kFamilyNames.begin(), kFamilyNames.end(), row.Text());
  level.family_ = static_cast<PC_Families>(family - kFamilyNames.begin());
  level.BW_ = row.Int() == 1;

  // A name that is not found has already been cast to a value past Random, so this must hold
  // before the family is used.
  row.Require(family != kFamilyNames.end(), "there is no such family");
  // Each row of kLayouts has a cell size above 0, while a count without a row gives an empty
  // layout, so 0 means that there is none.
  row.Require(PC_CellResizer::ComputeCellSize(level.cardAmount_, 0).cellSize > 0,
              "there is no layout for that many cards");
  // PairsScore divides by the time.
  row.Require(level.minTime_ > 0 && level.cols_ > 0, "the time and the columns must be above 0");
  return level;
}

// Pair number n takes the picture at position n of a shuffled list. In a mixed level two pairs may
// draw the same family, but their positions differ, so they never take the same entry. A list
// shorter than the number of pairs can make `at` throw.
std::vector<PC_DealtCard> DealPairs(const PC_Level& level,
                                    std::vector<std::vector<Sprite>>& familySprites,
                                    Random& random) {
  const bool mixed = level.family_ == PC_Families::Random;
  const int ownFamily = static_cast<int>(level.family_);
  for (int family = 0; family < kFamilyCount; ++family) {
    if (mixed || family == ownFamily) random.Shuffle(familySprites[family]);
  }

  std::vector<PC_DealtCard> cards;
  for (int pair = 0; pair < level.cardAmount_ / 2; ++pair) {
    const int family = mixed ? random.Range(0, kFamilyCount) : ownFamily;
    cards.insert(cards.end(), 2, {pair, familySprites[family].at(pair)});
  }
  random.Shuffle(cards);
  return cards;
}

// With 20 cards, 2 errors are 2 / (0.25 * 20) = 0.4 of the worst. With a time of 60, playing for
// 75 is 15 / 30 = 0.5 of the worst. Over 2 rounds that loses 0.7 * 0.4 / 2 + 0.3 * 0.5 / 2 =
// 0.215, which leaves 78.5 % of kBestScore, cut to a whole number. `rounds` must be above 0.
int PairsScore(const PC_Level& level, int errors, float playTime, int rounds) {
  const auto cards = static_cast<float>(level.cardAmount_);
  const auto minTime = static_cast<float>(level.minTime_);
  const float errorShare =
      std::clamp(static_cast<float>(errors) / (kWorstErrorsPerCard * cards), 0.0f, 1.0f);
  // Finishing early gives a negative share, which is clamped to 0, so speed earns no bonus.
  const float timeShare = std::clamp((playTime - minTime) / (kWorstOvertime * minTime), 0.0f, 1.0f);
  const auto shares = static_cast<float>(rounds);
  const float lost = kErrorWeight * errorShare / shares + kTimeWeight * timeShare / shares;
  return std::clamp(static_cast<int>(kBestScore * (1 - lost)), 0, kBestScore);
}

PC_BoardLayout PC_CellResizer::ComputeCellSize(int cardAmount, float k) {
  for (const LayoutRow& row : kLayouts) {
    if (row.cards != cardAmount) continue;
    return {row.cell.WholeAt(k),
            {row.spacingX.WholeAt(k), row.spacingY.WholeAt(k)},
            row.panelOffset.WholeAt(k),
            row.endScale.At(k)};
  }
  return {};
}

}  // namespace recollect
