// Shopping list: a list is shown, and its products are then picked from the shelves of a shop.
// These are its levels, its dealing, the sum that may come in between, and its score.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/common/level.h"
#include "games/shopping_list/products.h"

namespace recollect {

class Random;

inline constexpr int kShelfSlots = 15;
inline constexpr int kSumAnswers = 4;

struct SL_Level : Level {
  int itemsInList_ = 0;
  int itemsInShop_ = 0;
  int showTime_ = 0;            ///< Seconds for which the list is shown.
  bool hasDistractor_ = false;  ///< A sum comes between the list and the shop.

  static SL_Level Read(LevelRow& row);
};

struct SL_Errand {
  std::vector<Item> itemsInList;
  std::vector<Item> itemsInShop;  ///< One for each slot, the empty ones too.
};

SL_Errand DealErrand(const SL_Level& level, std::vector<Item> allItems, Random& random);

struct SL_Distractor {
  std::string question;  ///< "12 + 7 = ?"
  int result = 0;
  std::array<int, kSumAnswers> answers{};  ///< All different, and one is the result.
};

/// A sum, or a difference that is not negative, of two numbers from `botLimit` to `topLimit`.
SL_Distractor DrawDistractor(int botLimit, int topLimit, Random& random);

/// Halves with each error, and is 0 when every tap was one.
int ShoppingScore(int errors, int itemsInList);

}  // namespace recollect
