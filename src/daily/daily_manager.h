// The daily goal tracker. The player picks a number of days in a row; each day draws a goal that
// the games' reports fill from 0 to 100, and a past day under 100 breaks the streak. One tracker
// lives for the whole run.
#pragma once

#include <optional>
#include <string>

#include "daily/daily_goal.h"
#include "engine/date.h"
#include "engine/signal.h"
#include "foundation/singleton.h"

namespace recollect {

class DailyManager : public Singleton<DailyManager> {
 public:
  explicit DailyManager(DailyTargets targets = {}) : targets_(targets) {}

  // For the games. Without a goal, or with a lost one, these do nothing.

  void StartedPlaying();
  /// When a level is won, lost, restarted or left.
  void StoppedPlaying();
  /// Once for each finished level, whatever its score.
  void AddToTotalScore(int levelScore, MemoryGames game);

  // For the screens.

  bool DailyEnabled = true;  ///< A goal was chosen. Stays on after a lost streak, for this run.
  bool DayCompleted = false;
  bool DailyFailed = false;
  DailyGoalType TodaysGoalType = DailyGoalType::Time;
  /// `ComingSoon` unless today's goal is about one game.
  MemoryGames BeatMultipleLevelsOfOneGameTargetGame = MemoryGames::ComingSoon;

  /// Starts a streak of that many days today, unless it is the current goal.
  void ChangeGoal(int streakDaysGoal);
  /// Choosing it would change nothing. A lost or reached streak is not current.
  bool IsCurrentGoal(int streakDaysGoal) const;
  /// A goal was chosen, and has not been lost since.
  bool IsStreakRunning() const { return DailyEnabled && !DailyFailed; }
  /// Its last day is done, today or before. It stays stored until another goal begins.
  bool HasReachedGoal() const;
  int GetStreakDaysGoal() const { return streakDaysGoal_; }
  int GetCurrentStreakDays() const { return currentStreakDays_; }

  /// Today's progress and target in the goal's own unit: minutes, points, levels or games.
  int GetRealCurrentProgress() const;
  int GetRealTargetValue() const { return targets_.For(TodaysGoalType); }
  /// The score that a level must reach; -1 when today's goal names none.
  int GetRealSecondaryTargetValue() const;

  int GetLastProgressShown() const { return lastProgressShown_; }
  /// Today's progress in per cent. Notes it as shown and runs the two checks below.
  int GetProgressToShow();
  void CheckCompletion();
  void CheckIfDailyFailed();
  bool IsTodaysDailyAlreadyCompleted() const;

  void ResetDayProgress();
  void ConvertToCurrentProgress(int currentValue, int targetValue);
  std::string GetTodayDailyProgressKey() const;

  // A view subscribes when it is created, shown or not; a scene may lack any of them.

  /// Another goal or day: texts, mountains, bars and the panel are out of date, and the toast may
  /// show again.
  Signal<> OnFreshStart;
  /// Today's progress has just reached 100: once a day, unless the goal changes.
  Signal<> OnProgressFull;
  Signal<> OnDayCompleted;
  Signal<> OnGoalReached;
  /// Waits, also across launches, for a scene that has a subscriber.
  Signal<> OnStreakLost;

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;

  /// Moves on to the new day if midnight has passed.
  void FollowDate();
  void BeginDay();
  void LoadDailyFromStore();
  void InitTodaysGoalType();
  void SaveProgress();
  bool IsCompletionDue() const;
  bool IsGoalReached() const;
  void SetDayAsCompleted(bool showAnimation);
  void SendStreakEvent() const;
  void DropFailedStreak();

  DailyTargets targets_;
  int streakDaysGoal_ = 0;
  int currentStreakDays_ = 0;

  Date today_;  ///< The day that the members below belong to.
  DailyTally tally_;
  int currentProgress_ = 0;
  int lastProgressShown_ = 0;
  int lastStreakTierSent_ = 0;
  std::optional<float> startedPlayingTime_;  ///< In game time, while play is being timed.
};

}  // namespace recollect
