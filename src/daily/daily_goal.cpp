/*
 * Holds the rules by which a finished level counts towards a day's goal, and turns the count into
 * per cent. One table ties each kind of goal to its stored name and its target, and the lookups in
 * both directions go through it.
 */
#include "daily/daily_goal.h"

#include <algorithm>
#include <array>

namespace recollect {
namespace {

struct Kind {
  std::string_view name;
  int DailyTargets::*target;
};

// Must keep the order of `DailyGoalType`: `KindOf` uses the enum value as an index, and
// `DailyGoalTypeNamed` casts the index back.
constexpr std::array<Kind, kDailyGoalTypeCount> kKinds = {{
    {"Time", &DailyTargets::dailyMinutes},
    {"TotalScore", &DailyTargets::totalScore},
    {"MinScoreMultipleTimes", &DailyTargets::minScoreTimes},
    {"BeatAnyLevelMultipleTimes", &DailyTargets::beatAnyLevelTimes},
    {"BeatOneLevelOnMultipleGames", &DailyTargets::beatOneLevelOnMultipleGamesTimes},
    {"BeatMultipleLevelsOfOneGame", &DailyTargets::beatMultipleLevelsOfOneGameTimes},
}};

const Kind& KindOf(DailyGoalType type) { return kKinds.at(static_cast<std::size_t>(type)); }

}  // namespace

std::string_view NameOf(DailyGoalType type) { return KindOf(type).name; }

std::optional<DailyGoalType> DailyGoalTypeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (kKinds[i].name == name) return static_cast<DailyGoalType>(i);
  }
  return std::nullopt;
}

int DailyTargets::For(DailyGoalType type) const { return this->*KindOf(type).target; }

bool DailyTally::Count(int score, MemoryGames game, DailyGoalType type, MemoryGames targetGame,
                       const DailyTargets& targets) {
  switch (type) {
    // Time is not counted by levels; the manager adds it when play stops.
    case DailyGoalType::Time: return false;
    case DailyGoalType::MinScoreMultipleTimes:
      // A score below the minimum leaves the counter alone, yet the level still counts as noticed.
      if (score >= targets.minScore) ++counter;
      return true;
    case DailyGoalType::BeatOneLevelOnMultipleGames:
      // Each game counts once, so a second level of it changes nothing.
      if (std::count(countedGames.begin(), countedGames.end(), game) > 0) return false;
      countedGames.push_back(game);
      break;
    case DailyGoalType::BeatMultipleLevelsOfOneGame:
      if (game != targetGame) return false;
      break;
    case DailyGoalType::TotalScore:
    case DailyGoalType::BeatAnyLevelMultipleTimes: break;
  }
  // Stops at the target: 750 points and a score of 90 give 800, not 840.
  counter = std::min(counter + (type == DailyGoalType::TotalScore ? score : 1), targets.For(type));
  return true;
}

// Rounds up by adding target - 1 before dividing: 3 of 8 gives (300 + 7) / 8 = 38. Values outside
// 0 to target are clamped first.
int ProgressOf(int value, int target) {
  if (target <= 0) return 0;
  // In whole numbers: with floats, three fifths would round up to 61.
  return (std::clamp(value, 0, target) * TARGET_PROGRESS + target - 1) / target;
}

}  // namespace recollect
