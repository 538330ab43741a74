// The daily challenge's rules, and what is stored of its runs. A stored value that makes no sense
// reads as absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/date.h"
#include "engine/random.h"
#include "shell/memory_games.h"

namespace recollect::challenge {

inline constexpr int kGamesPerRun = 4;

/// Distinct games; fewer when the catalogue has no more.
std::vector<MemoryGames> DrawGames(const std::vector<MemoryGame>& catalogue, int count,
                                   Random& random);
/// Halves round to even.
int MeanOf(const std::vector<int>& scores);
/// The level, from 0 to 29, that follows a run with that mean.
int AdaptedLevel(int level, int mean);

int StoredLevel();
void StoreLevel(int level);
std::optional<Date> FirstRunDay();
bool IsFinished(Date day);
int MeanOn(Date day);
/// The `count` distinct games of that day's finished run.
std::optional<std::vector<MemoryGames>> GamesOn(Date day, int count);
void StoreRun(Date day, const std::vector<MemoryGames>& games, int mean);

/// Fills in the game manager's run, at the stored level, and opens its first game.
void StartRun(std::vector<MemoryGames> games);
/// Tells analytics how far the player has come.
void ReportScreen(const std::string& screen);

}  // namespace recollect::challenge
