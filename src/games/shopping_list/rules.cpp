/*
 * Validates levels, deals the products for the list and the shelves, draws the sum and computes
 * the score. All chance comes from the `Random` passed in.
 */
#include "games/shopping_list/rules.h"

#include <algorithm>

#include "engine/random.h"

namespace recollect {
namespace {

/// How far from the result a wrong answer may lie.
constexpr std::array kNearMisses{10, -10, 5, -5, -1, 1, -2, 2, -3, 3};

// Brackets keep a negative operand apart from the operator before it, as in "12 + (-7)".
std::string OperandText(int number) {
  return number < 0 ? "(" + std::to_string(number) + ")" : std::to_string(number);
}

// The misses are shuffled and then partitioned stably, which keeps the chosen ones random. For a
// result of 3, the misses -10 and -5 go to the back, and three of the other eight are used. No
// miss is 0 and none occurs twice, so the answers all differ.
std::array<int, kSumAnswers> AnswersAround(int result, Random& random) {
  auto misses = kNearMisses;
  random.Shuffle(misses);
  // Negative answers serve only when there are too few others.
  std::stable_partition(misses.begin(), misses.end(),
                        [result](int miss) { return result + miss >= 0; });
  std::array<int, kSumAnswers> answers{result};
  for (int i = 1; i < kSumAnswers; ++i) answers[i] = result + misses[i - 1];
  random.Shuffle(answers);
  return answers;
}

}  // namespace

SL_Level SL_Level::Read(LevelRow& row) {
  SL_Level level;
  level.showTime_ = row.Int();
  level.itemsInList_ = row.Int();
  level.itemsInShop_ = row.Int();
  level.hasDistractor_ = row.Int() == 1;

  row.Require(level.showTime_ > 0 && level.itemsInList_ > 0,
              "the time and the list must be above 0");
  row.Require(level.itemsInList_ <= level.itemsInShop_ && level.itemsInShop_ <= kShelfSlots,
              "the list must fit in the shop, and the shop on its shelves");
  return level;
}

// The list is the start of the shuffled products and the shop a longer start of the same, so the
// shop stocks everything on the list. With 5 and 12, the shelves hold 5 right products, 7 wrong
// ones and 3 gaps. `allItems` needs at least `itemsInShop_` entries.
SL_Errand DealErrand(const SL_Level& level, std::vector<Item> allItems, Random& random) {
  random.Shuffle(allItems);
  // Marked before the copies are made, so that the shop's items carry the flag.
  for (int i = 0; i < level.itemsInList_; ++i) allItems[i].isItemInList_ = true;
  SL_Errand errand{{allItems.begin(), allItems.begin() + level.itemsInList_},
                   {allItems.begin(), allItems.begin() + level.itemsInShop_}};
  errand.itemsInShop.resize(kShelfSlots);
  random.Shuffle(errand.itemsInList);
  random.Shuffle(errand.itemsInShop);
  return errand;
}

SL_Distractor DrawDistractor(int botLimit, int topLimit, Random& random) {
  // The upper end of `Range` is excluded, hence the + 1.
  int first = random.Range(botLimit, topLimit + 1);
  int second = random.Range(botLimit, topLimit + 1);
  const bool subtracts = random.Range(0, 2) == 1;
  // Turns 7 - 12 into 12 - 7.
  if (subtracts && first < second) std::swap(first, second);
  const int result = subtracts ? first - second : first + second;
  return {OperandText(first) + (subtracts ? " - " : " + ") + OperandText(second) + " = ?", result,
          AnswersAround(result, random)};
}

int ShoppingScore(int errors, int itemsInList) {
  return errors == itemsInList ? 0 : kBestScore >> errors;
}

}  // namespace recollect
