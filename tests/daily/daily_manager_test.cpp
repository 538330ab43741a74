/*
 * Checks the streak tracker in a small engine of its own, without the rest of the application.
 * Finished levels and time played go into DailyManager, which stores the day's progress in Prefs
 * as a percentage under a key for that date, and tells the menu's views and the analytics of
 * completed days, reached goals and lost streaks. The tests move the clock to make days pass and
 * restart the engine to check what is read back. The first day is 7 March 2026.
 */
#include "daily/daily_manager.h"

#include <algorithm>

#include "analytics/event_manager.h"
#include "analytics/firebase_manager.h"
#include "daily/daily_store.h"
#include "foundation/instancer.h"
#include "shell/game_manager.h"
#include "support/harness.h"

namespace recollect {
namespace {

using enum DailyGoalType;
using enum MemoryGames;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Small targets let a few levels finish a day. Targets not named here keep the defaults of the
// struct.
constexpr DailyTargets kTargets{.totalScore = 300,
                                .minScoreTimes = 2,
                                .beatAnyLevelTimes = 3,
                                .beatOneLevelOnMultipleGamesTimes = 4};

/// "Menu" has views, which note what they are told to show; "Game" has none.
class DailyTrackerTest : public EngineTest {
 protected:
  // The managers are added before the views, because a view looks up DailyManager::Instance as it
  // is created.
  void Assemble() override {
    engine().scenes().Add("Menu", [this](Node& root) {
      root.AddChild("Managers")
          .Add<UniqueNamedObjectInstancer>(std::vector{ManagerTemplate("Daily", [](Node& node) {
            node.Add<FirebaseManager>();
            node.Add<EventManager>();
            node.Add<GameManager>();
            node.Add<DailyManager>(kTargets);
          })});
      root.AddChild("Views").Add<Views>(shown_);
    });
    engine().scenes().Add("Game", [](Node&) {});
  }

  // Launches on demand, so a test can store values before the tracker reads them. The instance is
  // looked up on each call, since a restart replaces it.
  DailyManager& Tracker() {
    Launch();
    return *DailyManager::Instance;
  }

  /// For today and the days after it.
  static void FixKind(DailyGoalType kind) {
    // The tracker draws a kind at random for a day that has none stored. Ten days cover the
    // longest streak played here.
    for (int day = 0; day < 10; ++day) {
      Prefs().SetString(GetDailyGoalTypeFromDateTime(Today().PlusDays(day)), NameOf(kind));
    }
  }

  void StartGoal(int days, DailyGoalType kind = BeatAnyLevelMultipleTimes) {
    // The kinds have to be stored before the tracker starts, or it would draw one for today.
    FixKind(kind);
    Tracker().ChangeGoal(days);
  }

  void FinishLevels(int count) {
    // A score of 90 counts for a minimum score goal too, and for the default kind three such
    // levels fill a day.
    for (int i = 0; i < count; ++i) Tracker().AddToTotalScore(90, Bomb);
  }

  void CompleteDay() {
    FinishLevels(kTargets.beatAnyLevelTimes);
    // The levels bring the progress to 100, and this call has the tracker act on it.
    Tracker().CheckCompletion();
  }

  void Open(std::string_view scene) {
    TheScenes().Load(scene);
    StepFrames(2);
  }

  void RelaunchAfter(int days) {
    // Saving first makes the values outlast the restart. With 0 days this is a plain relaunch on
    // the same date.
    Prefs().Save();
    Skip(static_cast<double>(days * kSecondsPerDay));
    Restart();
    StepFrames(3);
  }

  std::vector<std::string> TakeShown() { return std::exchange(shown_, {}); }

  EventLines TakeEvents() {
    // Gives pending events a few frames to reach the fake before the list is taken and emptied.
    StepFrames(3);
    return std::exchange(analytics().events, {});
  }

 private:
  class Views : public Component {
   public:
    explicit Views(std::vector<std::string>& shown) : shown_(shown) {}

   private:
    void OnCreate() override {
      DailyManager& tracker = *DailyManager::Instance;
      tracker.OnDayCompleted.Subscribe(*this, [this] { shown_.emplace_back("day"); });
      tracker.OnGoalReached.Subscribe(*this, [this] { shown_.emplace_back("goal"); });
      tracker.OnStreakLost.Subscribe(*this, [this] { shown_.emplace_back("lost"); });
    }

    std::vector<std::string>& shown_;
  };

  // Kept in the fixture and not in the view, so the notes outlast a change of scene and a restart.
  std::vector<std::string> shown_;
};

TEST_F(DailyTrackerTest, WithoutAGoalNothingIsCountedOrStored) {
  Tracker().StartedPlaying();
  Step(10);
  Tracker().StoppedPlaying();
  FinishLevels(3);
  EXPECT_FALSE(Tracker().DailyEnabled);
  EXPECT_FALSE(Prefs().HasKey("Daily_Progress_2026_3_7"));
}

TEST_F(DailyTrackerTest, EachKindCountsItsOwnLevels) {
  struct Level {
    int score;
    MemoryGames game;
    int counter;
    int progress;
  };
  // Each row gives score, game, counter and percentage. Percentages round up: 80 of 300 is 26.7
  // and gives 27, 1 of 3 gives 34. A score of 79 misses the minimum, a second Bomb adds nothing to
  // a goal of several games, and a time goal ignores levels. The percentage stops at 100 even
  // where the counter goes on to 3 of 2.
  const std::vector<std::pair<DailyGoalType, std::vector<Level>>> cases = {
      {TotalScore, {{80, Bomb, 80, 27}, {100, Bomb, 180, 60}, {150, Bomb, 300, 100}}},
      {MinScoreMultipleTimes,
       {{79, Bomb, 0, 0}, {80, Bomb, 1, 50}, {90, Bomb, 2, 100}, {90, Bomb, 3, 100}}},
      {BeatAnyLevelMultipleTimes,
       {{0, Bomb, 1, 34}, {0, Bomb, 2, 67}, {0, Bomb, 3, 100}, {0, Bomb, 3, 100}}},
      {BeatOneLevelOnMultipleGames, {{50, Bomb, 1, 25}, {50, Bomb, 1, 25}, {50, TapColors, 2, 50}}},
      {Time, {{100, Bomb, 0, 0}}},
  };
  int days = 0;
  for (const auto& [kind, levels] : cases) {
    SCOPED_TRACE(NameOf(kind));
    // The length differs for each kind because choosing the same goal again would keep the old
    // progress.
    StartGoal(++days, kind);
    for (const Level& level : levels) {
      Tracker().AddToTotalScore(level.score, level.game);
      EXPECT_EQ(Tracker().GetRealCurrentProgress(), level.counter);
      EXPECT_EQ(Prefs().GetInt("Daily_Progress_2026_3_7"), level.progress);
    }
  }
}

TEST_F(DailyTrackerTest, ATimeGoalCountsPlayButNotPauses) {
  StartGoal(3, Time);
  Tracker().StartedPlaying();
  Step(100);
  // A second start must neither reset the time nor count it twice. The pause is left out, so 100 +
  // 51 = 151 seconds are played, and the 20 after the stop add nothing.
  Tracker().StartedPlaying();
  Pause();
  Step(60);
  Resume();
  Step(51);
  Tracker().StoppedPlaying();
  Step(20);
  Tracker().StoppedPlaying();
  EXPECT_EQ(Tracker().GetProgressToShow(), 50);
  EXPECT_EQ(Tracker().GetRealCurrentProgress(), 2);
}

TEST_F(DailyTrackerTest, AFreshlyDrawnOneGameGoalHasItsGame) {
  // A kind that cannot be read is treated like none, so one is drawn.
  Prefs().SetString("Daily_DayGoalType_2026_3_7", "NoSuchKind");
  for (int days = 1; Tracker().TodaysGoalType != BeatMultipleLevelsOfOneGame; ++days) {
    ASSERT_LT(days, 200);
    Tracker().ChangeGoal(days);
    EXPECT_EQ(Prefs().GetString("Daily_DayGoalType_2026_3_7"), NameOf(Tracker().TodaysGoalType));
    // Without the stored kind the next change of goal has to draw again. The limit of 200 ends the
    // loop if the wanted kind never comes.
    Prefs().DeleteKey("Daily_DayGoalType_2026_3_7");
  }
  const MemoryGames target = Tracker().BeatMultipleLevelsOfOneGameTargetGame;
  ASSERT_TRUE(IsPlayable(target));
  // Any game other than the target will do here. It must not count, so the counter ends at 1.
  Tracker().AddToTotalScore(50, target == Bomb ? TapColors : Bomb);
  Tracker().AddToTotalScore(50, target);
  EXPECT_EQ(Tracker().GetRealCurrentProgress(), 1);
}

TEST_F(DailyTrackerTest, AStreakRunsToItsGoalAcrossLaunches) {
  StartGoal(3);
  FinishLevels(1);
  // Day 1 of 3 is a third of the goal, which passes the tiers at 10, 20 and 30 at once. The
  // relaunch below must not report them again.
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre("goal_select goal_type=3", "streak_tier percentage_completed=10",
                  "streak_tier percentage_completed=20", "streak_tier percentage_completed=30"));
  RelaunchAfter(0);
  FinishLevels(2);
  EXPECT_EQ(Tracker().GetProgressToShow(), 100);
  EXPECT_THAT(TakeShown(), ElementsAre("day"));
  EXPECT_THAT(TakeEvents(), Contains("streak_tier percentage_completed=30").Times(0));

  RelaunchAfter(1);
  FinishLevels(3);
  // The application ends right after the last level, so the finished day has to be recognised from
  // the stored progress.
  RelaunchAfter(0);
  EXPECT_TRUE(Tracker().DayCompleted);
  EXPECT_THAT(TakeEvents(),
              Contains("streak current_streak=2 streak_type=BeatAnyLevelMultipleTimes"));

  RelaunchAfter(1);
  FinishLevels(3);
  RelaunchAfter(0);
  EXPECT_THAT(TakeShown(), IsEmpty());
  // The last day was filled just before a relaunch that showed nothing. The next check tells of
  // the goal, and the second call must not repeat it.
  CompleteDay();
  CompleteDay();
  EXPECT_THAT(TakeShown(), ElementsAre("goal"));
  EXPECT_THAT(TakeEvents(), Contains("goal_completed goal_completed_type=3").Times(1));
}

TEST_F(DailyTrackerTest, MidnightStartsTheNewDayFromNothing) {
  StartGoal(3);
  CompleteDay();
  // The date changes while the application runs on. The next level belongs to 8 March, and the
  // finished 7 March keeps its 100.
  Skip(kSecondsPerDay);
  FinishLevels(1);
  EXPECT_EQ(Prefs().GetInt("Daily_Progress_2026_3_7"), 100);
  EXPECT_EQ(Prefs().GetInt("Daily_Progress_2026_3_8"), 34);
  // The streak includes the day in progress, so it is 2 although the second day has one level of
  // three.
  EXPECT_EQ(Tracker().GetCurrentStreakDays(), 2);
  EXPECT_FALSE(Tracker().DayCompleted);
}

TEST_F(DailyTrackerTest, ALossFoundInAGameIsToldOnceAtTheNextMenu) {
  for (const bool killed : {false, true}) {
    StartGoal(3);
    FinishLevels(1);
    // This scene has no views, so the loss found on resuming has nobody to tell and must be kept
    // for later.
    Open("Game");
    Pause();
    Skip(kSecondsPerDay);
    Resume();
    EXPECT_FALSE(Prefs().HasKey(GOAL_KEY));
    EXPECT_THAT(TakeShown(), IsEmpty());

    // The loss has to reach the menu whether the application goes on or is started anew. Opening
    // the menu once more must not tell it again.
    killed ? RelaunchAfter(0) : Open("Menu");
    Open("Menu");
    EXPECT_THAT(TakeShown(), ElementsAre("lost"));
  }
}

TEST_F(DailyTrackerTest, TheSameGoalChangesNothingUnlessItWasLost) {
  StartGoal(3);
  FinishLevels(1);
  Tracker().ChangeGoal(3);
  EXPECT_EQ(Tracker().GetProgressToShow(), 34);

  RelaunchAfter(1);
  ASSERT_TRUE(Tracker().DailyFailed);
  Tracker().ChangeGoal(3);
  EXPECT_FALSE(Tracker().DailyFailed);
  // After a loss, the same length starts a new streak that counts from today.
  EXPECT_EQ(StoredStartDay(), Today());
}

TEST_F(DailyTrackerTest, ALostStreakCompletesNeitherItsGoalNorAnotherDay) {
  StartGoal(1);
  RelaunchAfter(1);
  // The streak is already lost, so these levels must neither store progress nor announce a day or
  // the goal.
  CompleteDay();
  EXPECT_THAT(TakeShown(), ElementsAre("lost"));
  EXPECT_EQ(StoredProgress(Today()), 0);
}

TEST_F(DailyTrackerTest, TheSameDayOfAnotherYearIsNotToday) {
  StartGoal(3);
  // This leads to 7 March 2027, which a comparison by day and month alone would take for today.
  RelaunchAfter(365);
  EXPECT_THAT(TakeShown(), ElementsAre("lost"));
}

TEST_F(DailyTrackerTest, TheStartDayKeepsItsDateWhenTheClocksChange) {
  SetTimeZone("Europe/Madrid");
  // Spain goes over to summer time in the night of 29 March. Read with the summer offset, this
  // moment would be 00:30 on the 29th, a day too late.
  SetNow("2026-03-28T23:30:00");
  StoreStartDay(UnixSecondsNow() * 1000);
  EXPECT_EQ(Prefs().GetString(START_DAY_KEY), "-8584268698854775808");
  SetNow("2026-03-30T12:00:00");
  EXPECT_EQ(StoredStartDay(), (Date{2026, 3, 28}));
}

TEST_F(DailyTrackerTest, DamagedValuesDoNoHarm) {
  FixKind(TotalScore);
  Prefs().SetInt(GOAL_KEY, 3);
  Prefs().SetString(START_DAY_KEY, "yesterday");
  // A negative progress counts as none: the level's 90 points of 300 give 30. The unreadable start
  // day does not end the goal either.
  Prefs().SetInt("Daily_Progress_2026_3_7", -2'000'000'000);
  FinishLevels(1);
  EXPECT_EQ(Tracker().GetProgressToShow(), 30);
}

TEST_F(DailyTrackerTest, ADuplicateGoesWithoutATrace) {
  StartGoal(3);
  FinishLevels(3);
  // The Ref turns empty once its node is destroyed, which shows that the second manager took its
  // whole node away and left the first in charge.
  const Ref<Node> duplicate = Stage().AddChild("Duplicate");
  duplicate->Add<DailyManager>();
  StepFrames();
  EXPECT_FALSE(duplicate);
  EXPECT_FALSE(Tracker().IsTodaysDailyAlreadyCompleted());
}

}  // namespace
}  // namespace recollect
