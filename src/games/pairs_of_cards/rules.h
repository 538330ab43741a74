// Pairs of cards: a board is shown, turned face down, and cleared two cards at a time. These are
// its levels, its dealing, its sizes and its score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "games/common/level.h"
#include "platform/geometry.h"

namespace recollect {

class Random;

/// Animals, food, flowers, home, professions, transport, gifts, butterflies.
enum class PC_Families : std::uint8_t {
  Animales,
  Comida,
  Flores,
  Hogar,
  Profesiones,
  Transportes,
  Regalos,
  Mariposas,
  Random,  ///< Each pair draws a family of its own.
};
inline constexpr int kFamilyCount = static_cast<int>(PC_Families::Random);

struct PC_Level : Level {
  int cardAmount_ = 0;
  int minTime_ = 0;   ///< Seconds of play, over all rounds, that cost nothing.
  int showTime_ = 0;  ///< Seconds for which each board lies face up.
  int rows_ = 0;
  int cols_ = 0;
  PC_Families family_ = PC_Families::Animales;
  bool BW_ = false;  ///< The pictures are grey.

  static PC_Level Read(LevelRow& row);
};

struct PC_DealtCard {
  int imageIndex = 0;  ///< Shared by the two cards of a pair, and by no other.
  Sprite picture;
};

/// One board, in slot order. `familySprites` has a list for each family, and is shuffled in place.
std::vector<PC_DealtCard> DealPairs(const PC_Level& level,
                                    std::vector<std::vector<Sprite>>& familySprites,
                                    Random& random);

/// Errors weigh 70 % and time beyond `minTime_` 30 %; together they cost at most one round's share.
int PairsScore(const PC_Level& level, int errors, float playTime, int rounds);

struct PC_BoardLayout {
  float cellSize = 0;
  Vec2 spacing{0, 0};
  float panelOffset = 0;  ///< From the top of the play area to the board.
  float endScale = 0;     ///< Of the board beside the result.
};

namespace PC_CellResizer {
/// For an aspect factor `k`; all zero for a number of cards that has no layout.
PC_BoardLayout ComputeCellSize(int cardAmount, float k);
}  // namespace PC_CellResizer

}  // namespace recollect
