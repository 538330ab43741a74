/*
 * Tracks the daily goal from the games' reports to the stored streak. A report first moves the
 * tracker on to the current date, then changes today's progress, which is saved at once and
 * announced when it fills. Completion is a separate step, taken when a screen asks for the
 * progress or for the check, and it writes a key that keeps the day from being completed twice.
 * Prefs hold the goal, the start day and each day's progress, and the streak is worked out from
 * them again whenever they are loaded.
 */
#include "daily/daily_manager.h"

#include <algorithm>
#include <utility>

#include "analytics/event_manager.h"
#include "daily/daily_store.h"
#include "daily/streak.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

constexpr int kSecondsPerMinute = 60;
/// Progress is reported to analytics in steps of this many per cent.
constexpr int kTier = 10;

}  // namespace

void DailyManager::OnCreate() {
  // A second tracker removes itself before it subscribes to anything, so the first keeps its
  // state.
  if (Instance) {
    node().Destroy();
    return;
  }
  Singleton::OnCreate();
  TheScenes().OnLoaded.Subscribe(*this, [this](const std::string&) { CheckIfDailyFailed(); });

  today_ = Today();
  DailyEnabled = Prefs().HasKey(GOAL_KEY);
  if (!DailyEnabled) return;
  // Progress may have filled in an earlier launch without being completed. Such a day is now
  // marked without the animation.
  BeginDay();
  // A reached goal is left to `CheckCompletion`, which celebrates it.
  if (IsCompletionDue() && !IsGoalReached()) SetDayAsCompleted(false);
}

void DailyManager::OnFocus(bool focused) {
  if (focused) CheckIfDailyFailed();
}

void DailyManager::FollowDate() {
  const Date now = Today();
  // `exchange` stores the new date and yields the old one, so the day moves on even when no goal
  // is enabled.
  if (std::exchange(today_, now) == now || !DailyEnabled) return;
  // Lets `InitTodaysGoalType` pick another game. `ChangeGoal` does not clear it, so a new goal on
  // the same day keeps the game.
  BeatMultipleLevelsOfOneGameTargetGame = MemoryGames::ComingSoon;
  BeginDay();
}

// The order matters: loading supplies the progress from which the tally is rebuilt and the failure
// that `DropFailedStreak` acts on. Subscribers are told last, when all of it is settled.
void DailyManager::BeginDay() {
  tally_ = {};
  currentProgress_ = 0;
  lastProgressShown_ = 0;
  lastStreakTierSent_ = 0;
  LoadDailyFromStore();
  InitTodaysGoalType();
  // `StoppedPlaying` does not look at the kind of goal, so a timer left running would add minutes
  // to a goal that is not about time.
  if (TodaysGoalType != DailyGoalType::Time) startedPlayingTime_.reset();
  DropFailedStreak();
  DayCompleted = currentProgress_ >= TARGET_PROGRESS && IsTodaysDailyAlreadyCompleted();
  OnFreshStart.Raise();
}

void DailyManager::LoadDailyFromStore() {
  if (!Prefs().HasKey(GOAL_KEY)) return;
  streakDaysGoal_ = Prefs().GetInt(GOAL_KEY);
  currentProgress_ = StoredProgress(today_);
  // Steps reached before this load count as sent, so a relaunch does not report them again.
  lastStreakTierSent_ = currentProgress_ / kTier;
  if (const auto start = StoredStartDay()) {
    const Streak streak = WalkStreak(*start, streakDaysGoal_, today_);
    currentStreakDays_ = streak.day;
    DailyFailed = streak.failed;
  }
}

void DailyManager::InitTodaysGoalType() {
  const std::string key = GetDailyGoalTypeFromDateTime(today_);
  if (const auto stored = DailyGoalTypeNamed(Prefs().GetString(key))) {
    TodaysGoalType = *stored;
    // Only the percentage is stored, so the count is derived from it. Rounding down here undoes
    // the rounding up in `ProgressOf`: 3 of 8 is stored as 38, and 38 * 8 / 100 gives 3 again.
    tally_.counter = currentProgress_ * GetRealTargetValue() / TARGET_PROGRESS;
  } else {
    TodaysGoalType = static_cast<DailyGoalType>(Rng().Range(0, kDailyGoalTypeCount));
    Prefs().SetString(key, NameOf(TodaysGoalType));
  }
  if (TodaysGoalType == DailyGoalType::BeatMultipleLevelsOfOneGame &&
      BeatMultipleLevelsOfOneGameTargetGame == MemoryGames::ComingSoon) {
    BeatMultipleLevelsOfOneGameTargetGame = Rng().Pick(GameManager::Instance->GamesList).Game;
  }
}

void DailyManager::StartedPlaying() {
  FollowDate();
  if (startedPlayingTime_ || !IsStreakRunning() || TodaysGoalType != DailyGoalType::Time) return;
  startedPlayingTime_ = GameTime();
}

void DailyManager::StoppedPlaying() {
  FollowDate();
  // Taking the start time out means that a second stop without a new start adds nothing.
  const auto started = std::exchange(startedPlayingTime_, std::nullopt);
  if (!started || targets_.dailyMinutes <= 0) return;
  // With a target of 5 minutes, 100 seconds are a third of 300 and add 33; the fraction is
  // dropped.
  const float share =
      (GameTime() - *started) / static_cast<float>(targets_.dailyMinutes * kSecondsPerMinute);
  currentProgress_ =
      std::min(currentProgress_ + static_cast<int>(share * TARGET_PROGRESS), TARGET_PROGRESS);
  SaveProgress();
}

void DailyManager::AddToTotalScore(int levelScore, MemoryGames game) {
  FollowDate();
  if (!IsStreakRunning() || !tally_.Count(levelScore, game, TodaysGoalType,
                                          BeatMultipleLevelsOfOneGameTargetGame, targets_)) {
    return;
  }
  ConvertToCurrentProgress(tally_.counter, GetRealTargetValue());
  SaveProgress();
}

void DailyManager::ConvertToCurrentProgress(int currentValue, int targetValue) {
  currentProgress_ = ProgressOf(currentValue, targetValue);
}

void DailyManager::ResetDayProgress() {
  tally_ = {};
  currentProgress_ = 0;
  SaveProgress();
}

void DailyManager::SaveProgress() {
  Prefs().SetInt(GetTodayDailyProgressKey(), currentProgress_);
  // A day that was full already was announced in the scene in which it filled.
  const bool wasFull = lastStreakTierSent_ * kTier >= TARGET_PROGRESS;
  const int reached = currentProgress_ / kTier;
  // Sends each step passed since the last save: going from 30 to 55 reports 40 and 50.
  for (int tier = lastStreakTierSent_ + 1; tier <= reached; ++tier) {
    EventManager::Send("streak_tier", {{"percentage_completed", std::to_string(tier * kTier)}});
  }
  lastStreakTierSent_ = reached;
  if (currentProgress_ >= TARGET_PROGRESS && !wasFull) OnProgressFull.Raise();
}

int DailyManager::GetProgressToShow() {
  FollowDate();
  lastProgressShown_ = currentProgress_;
  CheckCompletion();
  CheckIfDailyFailed();
  // Read again after the checks, since a dropped streak sets it back to 0.
  return currentProgress_;
}

void DailyManager::CheckCompletion() {
  FollowDate();
  LoadDailyFromStore();
  if (!IsCompletionDue()) return;
  if (!IsGoalReached()) {
    SetDayAsCompleted(true);
    return;
  }
  // The flag and both keys are set before the signal, so a subscriber that calls back in finds the
  // day completed and does not trigger it again.
  DayCompleted = true;
  Prefs().SetInt(GetDailyCompletedKeyFromDateTime(today_), 1);
  Prefs().SetInt(GetDayCompletedKeyFromDateTime(today_), 1);
  OnGoalReached.Raise();
  SendStreakEvent();
  EventManager::Send("goal_completed", {{"goal_completed_type", std::to_string(streakDaysGoal_)}});
}

bool DailyManager::IsCompletionDue() const {
  return currentProgress_ >= TARGET_PROGRESS && !IsTodaysDailyAlreadyCompleted();
}

// Already true at the start of the last day, before its progress is full; callers add their own
// test for that.
bool DailyManager::IsGoalReached() const {
  return !DailyFailed && streakDaysGoal_ > 0 && currentStreakDays_ >= streakDaysGoal_;
}

void DailyManager::SetDayAsCompleted(bool showAnimation) {
  DayCompleted = true;
  Prefs().SetInt(GetDayCompletedKeyFromDateTime(today_), 1);
  if (showAnimation) OnDayCompleted.Raise();
  SendStreakEvent();
}

void DailyManager::SendStreakEvent() const {
  EventManager::Send("streak", {{"current_streak", std::to_string(currentStreakDays_)},
                                {"streak_type", std::string(NameOf(TodaysGoalType))}});
}

void DailyManager::CheckIfDailyFailed() {
  FollowDate();
  DropFailedStreak();
  // Without a subscriber the key stays, and the news waits for a later scene. It is deleted before
  // the signal so that it is told once.
  if (!Prefs().HasKey(kUntoldLossKey) || !OnStreakLost.HasSubscribers()) return;
  Prefs().DeleteKey(kUntoldLossKey);
  OnStreakLost.Raise();
}

void DailyManager::DropFailedStreak() {
  const auto start = StoredStartDay();
  // After a drop there is no start day, so calling this again does nothing. A streak that began
  // today is never dropped.
  if (!DailyFailed || !start || *start == today_) return;
  currentStreakDays_ = 1;
  startedPlayingTime_.reset();
  Prefs().DeleteKey(START_DAY_KEY);
  Prefs().DeleteKey(GOAL_KEY);
  Prefs().SetInt(kUntoldLossKey, 1);
  ResetDayProgress();
}

bool DailyManager::HasReachedGoal() const {
  return IsGoalReached() &&
         (currentStreakDays_ > streakDaysGoal_ || IsTodaysDailyAlreadyCompleted());
}

bool DailyManager::IsCurrentGoal(int streakDaysGoal) const {
  // The key is needed as well, because a dropped streak deletes it but leaves the old number in
  // `streakDaysGoal_`.
  return streakDaysGoal == streakDaysGoal_ && Prefs().HasKey(GOAL_KEY) && !HasReachedGoal();
}

void DailyManager::ChangeGoal(int streakDaysGoal) {
  FollowDate();
  if (IsCurrentGoal(streakDaysGoal)) return;
  Prefs().SetInt(GOAL_KEY, streakDaysGoal);
  StoreStartDay(TheHost().clock().UnixMilliseconds());
  // Today begins again from 0, even if it was completed under the old goal. The kind drawn for
  // today stays stored and is used again.
  Prefs().DeleteKey(GetTodayDailyProgressKey());
  Prefs().DeleteKey(GetDayCompletedKeyFromDateTime(today_));
  Prefs().DeleteKey(GetDailyCompletedKeyFromDateTime(today_));
  Prefs().DeleteKey(kUntoldLossKey);
  DailyEnabled = true;
  EventManager::Send("goal_select", {{"goal_type", std::to_string(streakDaysGoal)}});
  BeginDay();
  Prefs().Save();
}

int DailyManager::GetRealCurrentProgress() const {
  if (TodaysGoalType != DailyGoalType::Time) return tally_.counter;
  // Per cent back to whole minutes: 40 of a 5 minute target gives 2.
  return currentProgress_ * targets_.dailyMinutes / TARGET_PROGRESS;
}

int DailyManager::GetRealSecondaryTargetValue() const {
  return TodaysGoalType == DailyGoalType::MinScoreMultipleTimes ? targets_.minScore : -1;
}

bool DailyManager::IsTodaysDailyAlreadyCompleted() const {
  return Prefs().HasKey(GetDayCompletedKeyFromDateTime(today_));
}

std::string DailyManager::GetTodayDailyProgressKey() const {
  return GetDailyProgressKeyFromDateTime(today_);
}

}  // namespace recollect
