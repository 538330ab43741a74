// The remote document that lists the maker's other games.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "promotion/utilities.h"

namespace recollect {

/// Pairs of a language code and a text.
using TextsByLanguage = std::vector<std::pair<std::string, std::string>>;

/// The first text in that language, else the last in English, else the first of all.
std::string TextIn(Utilities::LanguageCode language, const TextsByLanguage& texts);

struct RetrievedGameInfo {
  /// Several links are the frames of an animation.
  std::vector<std::string> Icon;
  /// Links of the banner. A game that has this, even empty, can be featured in the store.
  std::optional<TextsByLanguage> Featured;
  std::string Android_Bundle;
  std::string Android_URL;
  std::string Color;
  TextsByLanguage Titles;
  /// Above 0 the place in the bar; 0 for the store only; below 0 the game is dropped.
  int CrossPromoBannerPosition = 0;

  /// The bar link and the store link, which name this app as `gameName`. Without a valid
  /// `Android_URL` both are `linkRoot` and the bundle.
  std::array<std::string, 2> GetLinks(const std::string& gameName,
                                      const std::string& linkRoot) const;
  /// Transparent when `Color` is not one.
  recollect::Color GetColor() const;
};

struct RetrievedCrossPromoInfo {
  std::string GameName;
  std::string Android_StoreURL;
  std::vector<RetrievedGameInfo> GameInfoList;

  /// Nothing, with a line in the log, for a document that is empty or cannot be read.
  static std::optional<RetrievedCrossPromoInfo> Parse(std::string_view json);
  /// Puts the bar's games first, by position, and takes out those that are dropped.
  void OrderGames();
};

}  // namespace recollect
