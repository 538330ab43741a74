/*
 * Parses the offer's JSON into games, puts them in display order and derives each game's texts,
 * links and color. Parse keeps the document's order, and OrderGames must run before indexes are
 * given out, because it removes and moves games.
 */
#include "promotion/offer.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/text_layout.h"
#include "foundation/record_reader.h"
#include "promotion/links.h"

namespace recollect {
namespace {

/// The store builds a box for each game in one frame.
constexpr std::size_t kMostGames = 300;

TextsByLanguage ReadPairs(RecordReader& reader, const Json& list) {
  TextsByLanguage pairs;
  for (const Json& item : reader.List(list)) {
    const std::vector<std::string> pair = reader.Texts(item);
    // An entry with fewer than two texts is skipped, and texts after the second are ignored.
    if (pair.size() >= 2) pairs.emplace_back(pair[0], pair[1]);
  }
  return pairs;
}

RetrievedGameInfo ReadGame(RecordReader& reader, const Json& object) {
  // A null "Featured" means that the game is not featured. An empty list still gives a value, and
  // the loader counts such a game as featured.
  const Json& featured = reader.Member(object, "Featured");
  return {
      .Icon = reader.Texts(reader.Member(object, "Icon")),
      .Featured = featured.IsNull() ? std::nullopt : std::optional(ReadPairs(reader, featured)),
      .Android_Bundle = reader.Text(reader.Member(object, "Android_Bundle")),
      .Android_URL = reader.Text(reader.Member(object, "Android_URL")),
      .Color = reader.Text(reader.Member(object, "Color")),
      .Titles = ReadPairs(reader, reader.Member(object, "Titles")),
      .CrossPromoBannerPosition = reader.Int(reader.Member(object, "CrossPromoBannerPosition")),
  };
}

}  // namespace

std::string TextIn(Utilities::LanguageCode language, const TextsByLanguage& texts) {
  // The order of preference is the language asked for, then English, then the first text in the
  // list, and an empty text when there is none.
  std::string fallback = texts.empty() ? "" : texts.front().second;
  for (const auto& [name, text] : texts) {
    const auto code = Utilities::LanguageCodeNamed(name);
    if (code == language) return text;
    if (code == Utilities::LanguageCode::EN) fallback = text;
  }
  return fallback;
}

// The bar link comes first and the store link second, and the bar's boxes rely on that order.
// Without a valid address both are the link root followed by the bundle. A "pcn" that the address
// already has is replaced.
std::array<std::string, 2> RetrievedGameInfo::GetLinks(const std::string& gameName,
                                                       const std::string& linkRoot) const {
  if (!Utilities::CheckValidURL(Android_URL))
    return {linkRoot + Android_Bundle, linkRoot + Android_Bundle};
  return {Utilities::AddParamsToURL(Android_URL, {{"pcn", "CP_BNR." + gameName}}),
          Utilities::AddParamsToURL(Android_URL, {{"pcn", "CP_STR." + gameName}})};
}

Color RetrievedGameInfo::GetColor() const {
  // The member Color hides the type of that name here, hence the qualified name. A text that is
  // not a color gives all zeros.
  return ParseColor(Color).value_or(recollect::Color{0, 0, 0, 0});
}

std::optional<RetrievedCrossPromoInfo> RetrievedCrossPromoInfo::Parse(std::string_view json) {
  RecordReader reader(json, RecordReader::Names::AnyCase);
  RetrievedCrossPromoInfo offer{
      .GameName = reader.Text(reader.Member(reader.root(), "GameName")),
      .Android_StoreURL = reader.Text(reader.Member(reader.root(), "Android_StoreURL")),
  };
  const Json& games = reader.Member(reader.root(), "GameInfoList");
  for (const Json& game : reader.List(games)) {
    // The limit applies in document order, before sorting, so a later game is left out even if it
    // has a bar position. Null entries do not count towards it.
    if (offer.GameInfoList.size() == kMostGames) {
      LogWarning("[KVX - CrossPromo] Only the first {} games are read", kMostGames);
      break;
    }
    if (!game.IsNull()) offer.GameInfoList.push_back(ReadGame(reader, game));
  }

  // Errors are looked at once, after all games are read, and one error discards the whole offer
  // rather than a single game.
  if (!reader.error().empty()) {
    LogError("[KVX - CrossPromo] Cannot read the offer: {}", reader.error());
    return std::nullopt;
  }
  if (games.IsNull()) {
    LogWarning("[KVX - CrossPromo] Retrieved Info is NULL");
    return std::nullopt;
  }
  return offer;
}

void RetrievedCrossPromoInfo::OrderGames() {
  std::erase_if(GameInfoList, [](const auto& game) { return game.CrossPromoBannerPosition < 0; });
  const auto rank = [](const RetrievedGameInfo& game) {
    // False sorts before true, so positive positions come first in rising order and zeros last.
    // Positions 0, 3, -1, 1, 0 end as 1, 3, 0, 0, and the stable sort keeps equal ones in document
    // order.
    return std::pair(game.CrossPromoBannerPosition == 0, game.CrossPromoBannerPosition);
  };
  std::stable_sort(GameInfoList.begin(), GameInfoList.end(),
                   [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

}  // namespace recollect
