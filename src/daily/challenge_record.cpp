/*
 * Keeps the daily challenge's history in the preferences and holds the rules for drawing games and
 * adapting the level. StoreRun writes a day's flag, mean and games, which IsFinished, MeanOn and
 * GamesOn read back, and StartRun passes a new run to GameManager. Games are stored as positions
 * in GameManager's GamesList, so reordering that list would change what past days mean. Stored
 * text that does not parse counts as absent.
 */
#include "daily/challenge_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "analytics/event_manager.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "shell/game_manager.h"

namespace recollect::challenge {
namespace {

// The keys are part of the saved data: under a changed key, a player's level and first run would
// no longer be found.
constexpr std::string_view kLevelKey = "dificultad_daily";
constexpr std::string_view kFirstRunKey = "Primer_daily";
constexpr int kFirstLevel = 9;
constexpr int kTopLevel = 29;

struct Band {
  int lowestMean;
  int change;
};
// Ordered from the highest mean down, because AdaptedLevel takes the first band that fits.
constexpr std::array<Band, 6> kBands{{{90, 4}, {75, 2}, {55, 1}, {45, 0}, {25, -1}, {10, -2}}};
constexpr int kChangeBelowAllBands = -4;

std::string KeyOf(std::string_view prefix, Date day) {
  // Month and day are not padded, so day 5 of month 3 ends in "_3_5". The first-run text has its
  // own format, joined by "-".
  return fmt::format("{}_{}_{}_{}", prefix, day.year, day.month, day.day);
}

/// Exactly `count` numbers joined by "-", or none.
std::vector<int> StoredNumbers(std::string_view key, int count) {
  const std::string text = Prefs().GetString(key);
  std::vector<int> numbers;
  for (const std::string_view part : Split(text, '-')) {
    const auto number = ParseInt(part);
    // One bad part rejects the whole text, so callers get a complete list or an empty one.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return std::ssize(numbers) == count ? numbers : std::vector<int>();
}

}  // namespace

// A drawn game leaves the candidates, so none comes twice if the catalogue lists each once. With
// fewer playable games than count, the result is shorter.
std::vector<MemoryGames> DrawGames(const std::vector<MemoryGame>& catalogue, int count,
                                   Random& random) {
  std::vector<MemoryGames> candidates;
  for (const MemoryGame& entry : catalogue) {
    if (IsPlayable(entry.Game)) candidates.push_back(entry.Game);
  }
  std::vector<MemoryGames> games;
  while (std::ssize(games) < count && !candidates.empty()) {
    // Relies on Range leaving out its upper limit: for three candidates it must give 0 to 2, as 3
    // would be the end.
    const auto drawn = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
    games.push_back(*drawn);
    candidates.erase(drawn);
  }
  return games;
}

// No scores give 0, which also avoids a division by zero. Otherwise the mean is rounded to the
// nearest whole number; in the default rounding mode a tie goes to the even one, so 71 and 74 give
// 72.
int MeanOf(const std::vector<int>& scores) {
  if (scores.empty()) return 0;
  const auto sum = static_cast<float>(std::accumulate(scores.begin(), scores.end(), 0));
  return static_cast<int>(std::lrint(sum / static_cast<float>(scores.size())));
}

// A mean of 80 falls in the band from 75, so level 9 becomes 11. A mean of 5 is below all bands
// and takes 4 off, which from level 2 stops at 0; a mean of 95 at level 28 stops at 29.
int AdaptedLevel(int level, int mean) {
  const auto* band = std::find_if(kBands.begin(), kBands.end(),
                                  [mean](const Band& each) { return mean >= each.lowestMean; });
  const int change = band == kBands.end() ? kChangeBelowAllBands : band->change;
  return std::clamp(level + change, 0, kTopLevel);
}

// Limited on reading, since StoreLevel writes the number as it gets it.
int StoredLevel() { return std::clamp(Prefs().GetInt(kLevelKey, kFirstLevel), 0, kTopLevel); }

void StoreLevel(int level) {
  Prefs().SetInt(kLevelKey, level);
  Prefs().Save();
}

// Empty when nothing is stored and also when the three numbers form no real date.
std::optional<Date> FirstRunDay() {
  const std::vector<int> parts = StoredNumbers(kFirstRunKey, 3);
  if (parts.empty()) return std::nullopt;
  const Date day{parts[0], parts[1], parts[2]};
  return day.IsValid() ? std::optional(day) : std::nullopt;
}

bool IsFinished(Date day) { return Prefs().GetInt(KeyOf("daily", day)) != 0; }

int MeanOn(Date day) { return Prefs().GetInt(KeyOf("media", day)); }

// All or nothing: a wrong number of games, an unplayable or repeated game, or a day that is not
// finished gives no list at all, never a partial one.
std::optional<std::vector<MemoryGames>> GamesOn(Date day, int count) {
  const std::vector<MemoryGame>& catalogue = GameManager::Instance->GamesList;
  std::vector<MemoryGames> games;
  for (const int index : StoredNumbers(KeyOf("juegos", day), count)) {
    // The upper end is checked because the catalogue may be shorter than when the day was stored.
    if (index >= std::ssize(catalogue)) return std::nullopt;
    const MemoryGames game = catalogue[index].Game;
    if (!IsPlayable(game) || std::count(games.begin(), games.end(), game) > 0) return std::nullopt;
    games.push_back(game);
  }
  if (games.empty() || !IsFinished(day)) return std::nullopt;
  return games;
}

void StoreRun(Date day, const std::vector<MemoryGames>& games, int mean) {
  // Written just while no valid first day is stored, so later runs do not move the start of the
  // calendar.
  if (!FirstRunDay()) {
    Prefs().SetString(kFirstRunKey, fmt::format("{}-{}-{}", day.year, day.month, day.day));
  }
  std::vector<int> indices;
  indices.reserve(games.size());
  for (const MemoryGames game : games) indices.push_back(GameManager::Instance->IndexOf(game));
  Prefs().SetInt(KeyOf("daily", day), 1);
  Prefs().SetInt(KeyOf("media", day), mean);
  Prefs().SetString(KeyOf("juegos", day), fmt::format("{}", fmt::join(indices, "-")));
  Prefs().Save();
}

void StartRun(std::vector<MemoryGames> games) {
  GameManager& shell = *GameManager::Instance;
  // The results take their size from games before the next line moves the list away; swapped, the
  // size could be 0.
  shell.juegosDailyResultados.assign(games.size(), GameManager::kNotPlayed);
  shell.juegosDailyChallengue = std::move(games);
  shell.modoDailyChallengue = true;
  shell.dailyChallengueGameIndex = 0;
  shell.dailyChallengueNivel = StoredLevel();
  // Called last, once the games, the index and the level are in place for it.
  shell.DailyChallengeJuegoSig();
}

void ReportScreen(const std::string& screen) {
  EventManager::Send("Daily_Challenge", "screen", screen);
}

}  // namespace recollect::challenge
