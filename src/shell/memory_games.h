// The identities of the games, and what the rest of the app knows about each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "platform/geometry.h"

namespace recollect {

enum class MemoryGames : std::int32_t {
  PairsOfCards = 0,
  TapColors = 1,
  ShiningCells = 2,
  RiskyRoad = 3,
  CookingPizza = 4,
  FindTheNew = 5,
  FacesAndNames = 6,
  ShoppingList = 7,
  ComingSoon = 8,      ///< A placeholder tile: pressing it opens nothing.
  CrossPromotion = 9,  ///< Reserved.
  Bomb = 10,
  BouncingBalls = 11,
  RememberFaces = 12,
};

/// "PairsOfCards": the name of the game's scene and icon, and its name in analytics.
std::string MemberName(MemoryGames game);
/// It is a game, not a placeholder.
bool IsPlayable(MemoryGames game);

struct MemoryGame {
  MemoryGames Game = MemoryGames::ComingSoon;
  std::string Name;             ///< The text code of the title.
  std::string PP_LEVEL_PREFIX;  ///< With a level's code, the key of that level's progress.
  std::string PP_LAUNCHED;      ///< The key of the flag that the tutorial was seen.
  recollect::Sprite Sprite;
  std::string Scene;
  Color tint;  ///< Soft enough for ink to be read on it.
};

/// The eleven games, in the order of the menu.
std::vector<MemoryGame> GameCatalogue();

}  // namespace recollect
