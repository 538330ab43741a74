// Remembers the chef's cards, and spreads their pieces over the pizza. A mistake is a decoy as the
// first piece of a round.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/text_scan.h"
#include "support/players/player.h"

namespace recollect {
namespace {

constexpr int kRounds = 3;
constexpr std::string_view kPictures = "cooking_pizza/ingredients/";

/// The n-th of a sunflower's seeds, which cover a disc evenly.
SeenNode SpotOn(SeenNode pizza, int n) {
  // In radians, about 137.5 degrees, so successive pieces point in well-spread directions.
  constexpr float kGoldenAngle = 2.4f;
  const auto turn = static_cast<float>(n);
  // The root evens out the density over the area. Piece 0 lies at sqrt(0.1) * 0.36, about 0.11 of
  // the width from the middle, and piece 1 at sqrt(0.33) * 0.36, about 0.21; none reaches 0.36.
  const float radius = pizza.rect.width * 0.36f * std::sqrt(std::fmod(0.1f + turn * 0.23f, 1.0f));
  pizza.rect.x += radius * std::cos(turn * kGoldenAngle);
  pizza.rect.y += radius * std::sin(turn * kGoldenAngle);
  return pizza;
}

bool PlayRound(Player& player) {
  Simulator& app = player.app();
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  std::map<std::string, int> recipe;
  // The condition also does the remembering: it runs at every look, so each card is noted while it
  // is up, until the ingredients can be tapped and the fade is gone.
  const bool told = player.Watch([&] {
    if (const auto picture = app.Find("RecipeCard/Picture")) {
      recipe[picture->sprite] = ParseInt(app.TextOf("RecipeCard/Amount").substr(1)).value_or(0);
    }
    return app.CanTap("Ingredient_0") && !app.Sees("FadeChefToPizza");
  });
  const auto pizza = app.Find("Pizza/Masa");
  if (!told || !pizza) return false;

  const auto screen = app.Screen();
  const auto table = player.Numbered("Ingredient_");
  const auto amountOf = [&](const SeenNode& cell) {
    // A picture that was on no card gets a zero entry here, which is what marks it as a decoy.
    return recipe[Player::SpriteOf(screen, cell, kPictures)];
  };
  if (player.Errs()) {
    const auto decoy = std::find_if(table.begin(), table.end(),
                                    [&](const SeenNode& cell) { return amountOf(cell) == 0; });
    if (decoy == table.end()) return false;
    player.Drag(*decoy, *pizza);
    return true;
  }
  // Counts on across the ingredients: two pieces of the first take spots 0 and 1, and the next
  // ingredient starts at spot 2.
  int placed = 0;
  for (const SeenNode& cell : table) {
    for (int piece = amountOf(cell); piece > 0; --piece)
      player.Drag(cell, SpotOn(*pizza, placed++));
  }
  return true;
}

}  // namespace

bool PlayCookingPizza(Player& player) {
  for (int round = 0; round < kRounds; ++round) {
    if (!PlayRound(player)) return false;
  }
  return true;
}

}  // namespace recollect
