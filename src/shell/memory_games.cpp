/*
 * Builds the menu's list of games, deriving the text code, storage keys, sprite and scene of each
 * from its enum value and a short set of initials.
 */
#include "shell/memory_games.h"

#include <array>

namespace recollect {
namespace {

/// By the members' values.
constexpr std::array kMemberNames = {
    "PairsOfCards", "TapColors",     "ShiningCells",  "RiskyRoad",  "CookingPizza",
    "FindTheNew",   "FacesAndNames", "ShoppingList",  "ComingSoon", "CrossPromotion",
    "Bomb",         "BouncingBalls", "RememberFaces",
};

// "PC" gives "PC_title", "PC_Level_" and "PC_Launched". The last two are storage keys, so new
// initials would cut a game off from the progress already saved, and two games must not share the
// same ones.
MemoryGame Entry(MemoryGames game, const std::string& initials, std::uint32_t tint) {
  return {.Game = game,
          .Name = initials + "_title",
          .PP_LEVEL_PREFIX = initials + "_Level_",
          .PP_LAUNCHED = initials + "_Launched",
          .Sprite = Sprite("game_icons/" + MemberName(game)),
          .Scene = MemberName(game),
          .tint = Rgb(tint)};
}

}  // namespace

// The enum value is the index, so a new member's name must go at the matching position. Above 12,
// at() throws std::out_of_range.
std::string MemberName(MemoryGames game) { return kMemberNames.at(static_cast<std::size_t>(game)); }

bool IsPlayable(MemoryGames game) {
  return game != MemoryGames::ComingSoon && game != MemoryGames::CrossPromotion;
}

std::vector<MemoryGame> GameCatalogue() {
  // Positions here are not enum values: Bomb has the value 10 but sits at index 8, because the two
  // unplayable members are left out.
  return {
      Entry(MemoryGames::PairsOfCards, "PC", 0xDDD8FF),
      Entry(MemoryGames::TapColors, "TC", 0xFFDFE5),
      Entry(MemoryGames::ShiningCells, "SC", 0xCDEBFF),
      Entry(MemoryGames::RiskyRoad, "RR", 0xD5F2D0),
      Entry(MemoryGames::CookingPizza, "CP", 0xFFE2C2),
      Entry(MemoryGames::FindTheNew, "FN", 0xD0F1EB),
      Entry(MemoryGames::FacesAndNames, "FC", 0xF5DCF7),
      Entry(MemoryGames::ShoppingList, "SL", 0xFFF0BD),
      Entry(MemoryGames::Bomb, "B", 0xFFDAD0),
      Entry(MemoryGames::BouncingBalls, "BB", 0xD6E2FF),
      Entry(MemoryGames::RememberFaces, "RF", 0xE4F3C6),
  };
}

}  // namespace recollect
