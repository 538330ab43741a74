// The six kinds of a day's goal, and how a finished level counts towards each.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/memory_games.h"

namespace recollect {

/// A "beaten" level is a finished one, whatever its score.
enum class DailyGoalType : std::uint8_t {
  Time,
  TotalScore,
  MinScoreMultipleTimes,
  BeatAnyLevelMultipleTimes,
  BeatOneLevelOnMultipleGames,
  BeatMultipleLevelsOfOneGame,
};

inline constexpr int kDailyGoalTypeCount = 6;
/// The progress of a day whose goal is met.
inline constexpr int TARGET_PROGRESS = 100;

std::string_view NameOf(DailyGoalType type);
std::optional<DailyGoalType> DailyGoalTypeNamed(std::string_view name);

/// Each takes about five minutes of play. Over all the games, a player who never hesitates needs
/// some 20 seconds for a first level and 30 for a tenth.
struct DailyTargets {
  int dailyMinutes = 5;
  int totalScore = 800;
  int minScore = 80;
  int minScoreTimes = 8;
  int beatAnyLevelTimes = 10;
  int beatOneLevelOnMultipleGamesTimes = 8;
  int beatMultipleLevelsOfOneGameTimes = 8;

  int For(DailyGoalType type) const;
};

/// What the day's levels have added up to: points, levels or games, by the kind of goal.
struct DailyTally {
  int counter = 0;
  std::vector<MemoryGames> countedGames;

  /// False when a goal of that kind takes no notice of the level.
  bool Count(int score, MemoryGames game, DailyGoalType type, MemoryGames targetGame,
             const DailyTargets& targets);
};

/// In per cent, rounded up; 0 for a target of 0.
int ProgressOf(int value, int target);

}  // namespace recollect
