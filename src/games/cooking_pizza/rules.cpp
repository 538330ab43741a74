/*
 * Supplies the data and the rules behind a round: the pictures of the ingredients, the checks on a
 * level's row, the deal and the score. The caller keeps one list of all kinds, and each deal
 * shuffles it and takes its front part for the table.
 */
#include "games/cooking_pizza/rules.h"

#include <array>
#include <string>

#include "engine/random.h"

namespace recollect {
namespace {

/// In the order of `CP_Ingredients`.
constexpr auto kPictures = std::to_array<const char*>(
    {"tomato",     "pepperoni",    "cooked_ham",    "cured_ham", "olives",    "cheese",
     "red_pepper", "green_pepper", "yellow_pepper", "mushrooms", "onion",     "pineapple",
     "tuna",       "meat",         "artichoke",     "rocket",    "oregano",   "basil",
     "prawns",     "sausages",     "chicken",       "bacon",     "anchovies", "aubergine"});
// Counts on `BERENJENA` being the last of the enum. The assertion below catches a missing picture,
// but not two in the wrong order.
constexpr int kKinds = static_cast<int>(CP_Ingredients::BERENJENA) + 1;
static_assert(kPictures.size() == kKinds);

constexpr int kMostPieces = 4;

Sprite PictureIn(const std::string& folder, CP_Ingredients kind) {
  return Sprite(folder + kPictures[static_cast<int>(kind)]);
}

}  // namespace

std::vector<CP_Ingredients> AllIngredients() {
  std::vector<CP_Ingredients> kinds(kKinds);
  for (int i = 0; i < kKinds; ++i) kinds[i] = static_cast<CP_Ingredients>(i);
  return kinds;
}

Sprite TableSpriteOf(CP_Ingredients kind) { return PictureIn("cooking_pizza/ingredients/", kind); }

Sprite DragSpriteOf(CP_Ingredients kind) { return PictureIn("cooking_pizza/pieces/", kind); }

CP_Level CP_Level::Read(LevelRow& row) {
  CP_Level level;
  // Each call takes the next number of the row, so these two must stay in the order of its
  // columns.
  level.ingredientsToUse_ = row.Int();
  level.ingredientsInTable_ = row.Int();

  // `DealTable` takes a different kind for each place, so a table can't have more places than
  // there are kinds. Fewer than `kTableRows` would leave the grid with no columns.
  row.Require(level.ingredientsInTable_ >= kTableRows && level.ingredientsInTable_ <= kKinds,
              "the table cannot hold that many ingredients");
  row.Require(level.ingredientsToUse_ > 0 && level.ingredientsToUse_ <= level.ingredientsInTable_,
              "the recipe must use some of the ingredients on the table");
  return level;
}

std::vector<CP_Portion> DealTable(const CP_Level& level,
                                  std::vector<CP_Ingredients>& allIngredients, Random& random) {
  random.Shuffle(allIngredients);
  // All amounts start at 0, and those that the loop below doesn't reach stay so and become decoys.
  // With 3 of 6 in use the list may be 2, 4, 1, 0, 0, 0 before it is shuffled across the table.
  std::vector<int> amounts(level.ingredientsInTable_);
  for (int i = 0; i < level.ingredientsToUse_; ++i) amounts[i] = random.Range(1, kMostPieces + 1);
  for (int pass = 0; pass < level.ingredientsInTable_; ++pass) random.Shuffle(amounts);

  std::vector<CP_Portion> table(amounts.size());
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = {allIngredients[i], amounts[i]};
  return table;
}

// The cast cuts off the fraction, so one missing piece is enough to stay below the best score.
// `neededPieces` must not be 0; a recipe has at least one ingredient with at least one piece.
int PizzaScore(int rightPieces, int neededPieces) {
  return static_cast<int>(static_cast<float>(rightPieces) * kBestScore /
                          static_cast<float>(neededPieces));
}

}  // namespace recollect
