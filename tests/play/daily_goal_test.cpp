// The daily goal as a player meets it, day after day.

#include "ads/ads_manager.h"
#include "daily/daily_manager.h"
#include "daily/daily_store.h"
#include "engine/date.h"
#include "foundation/popup_manager.h"
#include "shell/remote_config_popups_manager.h"
#include "support/game_test.h"

namespace recollect {
namespace {

using enum DailyGoalType;
using testing::Contains;

constexpr const char* kLink = "recollect://open?challenges";

// Most tests begin with StartGoal, earn points through WinLevels or CompleteDay, and move the date
// with ComeBackAt, which launches anew, or with Skip, which leaves the app running. A won level is
// worth 100 points, so eight of them fill the 800 that a day asks for.
class DailyGoalTest : public GameTest {
 protected:
  DailyGoalTest() : GameTest(MemoryGames::PairsOfCards) {}

  /// For today and the days after it.
  static void FixKind(DailyGoalType kind) {
    // Must run before the menu is reached. Five days outlast a goal of three, so the counts that
    // the tests expect do not hang on the kind that a later day would get.
    for (int day = 0; day < 5; ++day) {
      Prefs().SetString(GetDailyGoalTypeFromDateTime(Today().PlusDays(day)), NameOf(kind));
    }
  }

  /// After the animation that the last tap began.
  void TapSettled(std::string_view name) {
    Step(1);
    Tap(name);
    Step(1);
  }

  void Choose(int days) {
    TapSettled("Goal_" + std::to_string(days));
    TapSettled("PressChoose");
  }

  // Expects that no goal is running, since only then does the panel lead to the chooser.
  void StartGoal(int days, DailyGoalType kind = TotalScore) {
    FixKind(kind);
    BootToMenu();
    Tap("PressMainMenuPanel");
    Choose(days);
  }

  /// Wins that many levels in one visit to a game, and stays on the last result.
  void WinLevels(int count) {
    OpenLevel(1);
    for (int level = 1; level <= count; ++level) {
      // The first level is opened from outside; each later one follows from the result of the one
      // before.
      if (level > 1) Tap("PressNextLevelButton");
      ASSERT_EQ(Play(), 100);
    }
  }

  void GoHome() {
    Back();
    Step(1);
    Back();
    BootToMenu();
  }

  /// Ends on the menu, with the overlay of that name dismissed.
  void CompleteDay(const std::string& overlay = "DailyDayCompletedMenu") {
    // 8 x 100 = 800 points, so the toast is due by the last result. This fits the TotalScore kind
    // only.
    WinLevels(8);
    EXPECT_TRUE(Sees("Toast"));
    GoHome();
    Dismiss(overlay);
  }

  void Dismiss(const std::string& overlay) {
    WaitAndTap(overlay + "/Screen/Content/HideMenu", 3);
    Step(1);
  }

  void ComeBackAt(std::string_view localTime) {
    Quit();
    Restart();
    // The clock moves after the restart and before the wait for the menu, so that the menu first
    // appears on the new day.
    SetNow(localTime);
    BootToMenu();
  }

  std::string PanelTitle() { return TextOf("PressMainMenuPanel"); }
  // Chooser and tracker are told apart by a button that each has to itself. It must be open to a
  // tap, not merely present.
  bool SeesChooser() { return CanTap("PressChoose"); }
  bool SeesTracker() { return CanTap("ChangeGoal"); }
};

TEST_F(DailyGoalTest, ThreeDaysReachTheGoalAcrossNewYearAndSummerTime) {
  SetTimeZone("Europe/Madrid");
  // Each row holds three calendar days in a row whose distance in hours misleads. From March 27 at
  // 23:30 to March 29 at 00:10 only 23 hours and 40 minutes pass, as the clocks go forward. From
  // October 30 at 00:10 to October 31 at 23:30 it is 48 hours and 20 minutes, as they go back, yet
  // that is one day later.
  for (const auto& days :
       {std::array{"2026-12-30T10:00:00", "2026-12-31T23:00:00", "2027-01-01T00:30:00"},
        std::array{"2027-03-27T23:30:00", "2027-03-28T03:30:00", "2027-03-29T00:10:00"},
        std::array{"2027-10-30T00:10:00", "2027-10-31T23:30:00", "2027-11-01T00:10:00"}}) {
    SCOPED_TRACE(days[0]);
    Restart();
    // The store outlives a restart, and a goal left from the row before would keep the panel from
    // opening the chooser.
    Prefs().DeleteKey(GOAL_KEY);
    // Keeps the rating prompt away.
    Prefs().SetInt("RateShown", 1);
    // The event is counted once for each row, so those of earlier rows have to go.
    analytics().events.clear();
    SetNow(days[0]);
    StartGoal(3);
    CompleteDay();
    EXPECT_TRUE(SeesText("Done for today!"));

    ComeBackAt(days[1]);
    EXPECT_EQ(PanelTitle(), "Day 2 of 3");
    EXPECT_EQ(TextOf("Count"), "0 / 800");
    CompleteDay();

    ComeBackAt(days[2]);
    CompleteDay("DailyCompletedMenu");
    EXPECT_EQ(host().audio().TimesPlayed("daily/goal_reached"), 1);
    EXPECT_THAT(analytics().events, Contains("goal_completed goal_completed_type=3").Times(1));
    // A goal that was reached stays stored, which is why the chooser can take it again below
    // without a new pick.
    EXPECT_EQ(Prefs().GetInt(GOAL_KEY), 3);
    ASSERT_TRUE(SeesChooser());
    // The same goal again, with nothing to give up.
    TapSettled("PressChoose");
    EXPECT_EQ(PanelTitle(), "Day 1 of 3");
  }
}

TEST_F(DailyGoalTest, ALostStreakIsToldOnceAndTheSameGoalCanBeginAgain) {
  StartGoal(3);
  CompleteDay();
  ComeBackAt("2026-03-08T10:00:00");
  // One level makes 100 of 800. The second day is thus played but not completed, which loses the
  // streak just as a day without play does.
  WinLevels(1);
  EXPECT_FALSE(Sees("Toast"));
  GoHome();
  EXPECT_EQ(TextOf("Count"), "100 / 800");

  ComeBackAt("2026-03-09T10:00:00");
  Dismiss("DailyFailedMenu");
  Choose(3);
  EXPECT_EQ(PanelTitle(), "Day 1 of 3");
  CompleteDay();
  ComeBackAt("2026-03-10T10:00:00");
  EXPECT_EQ(PanelTitle(), "Day 2 of 3");
  // No overlay covers the panel, so the loss was told once and not again on this launch.
  EXPECT_TRUE(CanTap("PressMainMenuPanel"));
}

TEST_F(DailyGoalTest, MidnightTurnsThePageOnAnOpenScreen) {
  SetNow("2026-03-07T23:00:00");
  StartGoal(7);
  CompleteDay();
  // It waits for midnight, not a second more.
  Skip(SecondsUntilTomorrow() - 1);
  // Of the second left before midnight this uses 0.9, so the old day must still show. The next 0.2
  // ends 0.1 after midnight.
  Rest(0.9);
  EXPECT_EQ(PanelTitle(), "Day 1 of 7");
  Rest(0.2);
  EXPECT_EQ(PanelTitle(), "Day 2 of 7");
  EXPECT_EQ(TextOf("Count"), "0 / 800");

  // A day later, with nothing played and the tracker's overlay open.
  TapSettled("PressMainMenuPanel");
  // Day 2 passes without a point, so the streak is lost while the tracker is open.
  Skip(kSecondsPerDay);
  Step(1.1);
  Dismiss("DailyFailedMenu");
  Back();
  Step(1);
  EXPECT_TRUE(CanTap("PressMainMenuPanel"));
  // The title of the panel when no goal is running.
  EXPECT_EQ(PanelTitle(), "Daily goal");
}

TEST_F(DailyGoalTest, ALevelThatEndsAfterMidnightCountsForTheNewDay) {
  SetNow("2026-03-07T23:00:00");
  StartGoal(3);
  CompleteDay();
  OpenLevel(1);
  // The level was opened after 23:00 and an hour goes by inside it. Its 100 points go to the day
  // on which it ends, not to the one on which it began.
  Skip(3600);
  Play();
  GoHome();
  EXPECT_EQ(PanelTitle(), "Day 2 of 3");
  EXPECT_EQ(TextOf("Count"), "100 / 800");
}

TEST_F(DailyGoalTest, ARunningGoalIsReplacedOnlyAfterAYes) {
  StartGoal(3);
  TapSettled("PressMainMenuPanel");
  TapSettled("ChangeGoal");
  // Choosing the goal that already runs asks nothing and goes back to the tracker.
  Choose(3);
  EXPECT_TRUE(SeesTracker());

  TapSettled("ChangeGoal");
  Choose(14);
  // A no returns to the chooser with 14 still picked, so the next press of PressChoose asks the
  // same question. The back key then answers it like a no.
  TapSettled("PressNoConfirmation");
  TapSettled("PressChoose");
  Back();
  Step(1);
  EXPECT_TRUE(SeesChooser());
  EXPECT_EQ(Prefs().GetInt(GOAL_KEY), 3);

  TapSettled("PressChoose");
  TapSettled("PressYesConfirmation");
  EXPECT_EQ(TextOf("Screen/Header/Title"), "Day 1 of 14");
  EXPECT_EQ(Find("Mountains")->sprite, "daily/mountain_3");
  EXPECT_THAT(analytics().events, Contains("goal_select goal_type=14"));
  // Shows that the new goal was saved and not only displayed.
  Restart();
  EXPECT_EQ(Prefs().GetInt(GOAL_KEY), 14);
}

TEST_F(DailyGoalTest, TheBackKeyClosesOneScreenAtATime) {
  StartGoal(3);
  TapSettled("PressMainMenuPanel");
  TapSettled("ChangeGoal");
  Back();
  // Pressed again with no step between, while the first screen is still closing. It must not take
  // the tracker away as well.
  Back();
  Step(1);
  EXPECT_TRUE(SeesTracker());
  Back();
  Back();
  Step(1);
  EXPECT_TRUE(CanTap("PressMainMenuPanel"));
}

TEST_F(DailyGoalTest, TheCloudsDriftAtTheirPaceAPixelAtATime) {
  // Drawn, as the window is: what the screen hides is known from the list of what is drawn.
  host().display().output = ImageDisplay::Output::Lists;
  StartGoal(3);
  TapSettled("PressMainMenuPanel");
  Node& screen = *FindNode("DailyProgressMenu/Screen");
  std::vector<Node*> clouds;
  for (Node* cloud : screen.Children()) {
    // Only clouds that can be seen at the start are followed.
    if (cloud->name() == "Cloud" && cloud->IsInSight()) clouds.push_back(cloud);
  }
  ASSERT_FALSE(clouds.empty());
  const auto lefts = [&] {
    std::vector<float> seen;
    for (const Node* cloud : clouds) seen.push_back(cloud->PixelRect().x);
    return seen;
  };
  const std::vector<float> first = lefts();
  std::vector<float> last = first;
  float longestStep = 0;
  constexpr double kSeconds = 4;
  // The callback looks at the clouds during the rest and keeps their longest step; the result is
  // the number of frames.
  const int frames = Rest(kSeconds, [&](const Due&, bool) {
    const std::vector<float> now = lefts();
    for (std::size_t i = 0; i < now.size(); ++i) {
      longestStep = std::max(longestStep, std::abs(now[i] - last[i]));
    }
    last = now;
    return true;
  });
  // Far fewer frames than 60 a second, each of which moves a cloud by about a pixel.
  EXPECT_LT(frames, kSeconds * 30);
  // Lets through a step of one pixel, with room for rounding, but not one of two.
  EXPECT_LT(longestStep, 1.5f);
  // At their speed, of 6 to 14 units a second, each in a pixel at a time.
  const float pixelsPerUnit = screen.PixelRect().width / screen.Size().x;
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    // Clouds move left, so the first place less the last is positive. With 2 pixels to a unit, a
    // cloud that went 80 pixels in 4 seconds has a speed of 80 / 2 / 4 = 10 units a second.
    const float speed = (first[i] - last[i]) / pixelsPerUnit / static_cast<float>(kSeconds);
    EXPECT_GE(speed, 5.9f) << i;
    EXPECT_LE(speed, 14.1f) << i;
  }
}

TEST_F(DailyGoalTest, TheBarCountsInTheGoalsOwnUnit) {
  StartGoal(3, Time);
  // In percent: 40 of a goal of 5 minutes shows as 2.
  Prefs().SetInt(GetDailyProgressKeyFromDateTime(Today()), 40);
  Relaunch();
  TapSettled("PressMainMenuPanel");
  EXPECT_EQ(TextOf("Goal/Words"), "Play for 5\u00A0minutes");
  EXPECT_EQ(TextOf("Goal/Progress/Count"), "2 / 5");
}

TEST_F(DailyGoalTest, ALaunchByLinkGoesStraightToTheChooserAndStillAsksForConsent) {
  consent().requirement = PrivacyOptionsRequirementStatus::Required;
  consent().status = ConsentStatus::Required;
  // Set before the first step, so that the launch itself finds the link.
  host().launchLink = kLink;
  Step(1);
  EXPECT_TRUE(SeesChooser());
  // The default tells a key that was emptied from one that was never written: a link that has been
  // followed is not kept for later.
  EXPECT_EQ(Prefs().GetString("deepLink", "absent"), "");
  Step(3);
  EXPECT_EQ(consent().shows.size(), 1U);
  // Going straight to the chooser must neither skip the count of the session nor count it twice.
  EXPECT_EQ(Prefs().GetInt("Sessions"), 1);
  EXPECT_EQ(RemoteConfigPopupsManager::Instance->sessionCount(), 1);
  Back();
  OpenGame(MemoryGames::PairsOfCards);
}

TEST_F(DailyGoalTest, OnlyTheOneWordQueryIsFollowed) {
  OpenGame(MemoryGames::PairsOfCards);
  for (const char* link : {"recollect://challenges", "recollect://open?Challenges",
                           "recollect://open?challenges&x=1", "recollect://open??challenges", ""}) {
    OpenLink(link);
    EXPECT_EQ(SceneName(), "PairsOfCards") << link;
  }
  OpenLink("recollect://open?challenges?more");
  EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(DailyGoalTest, ALinkInALevelTakesTheBannerAwayAndStopsTheClock) {
  StartGoal(3, Time);
  OpenLevel(1);
  // 61 seconds of a goal of 300 are about 20 percent.
  Step(61);
  ASSERT_TRUE(AdsManager::Instance->ShouldShowBanner());
  OpenLink(kLink);
  Step(120);
  EXPECT_TRUE(SeesTracker());
  EXPECT_FALSE(AdsManager::Instance->ShouldShowBanner());
  // Has the time played so far stored. Had the clock run on through the 120 seconds on the menu,
  // this would bring the progress to about 60.
  DailyManager::Instance->StoppedPlaying();
  EXPECT_NEAR(StoredProgress(Today()), 20, 2);
}

TEST_F(DailyGoalTest, ALinkAtAnAwkwardMomentEndsOnAWorkingMenu) {
  const std::vector<std::function<void()>> moments{
      [this] { Tap("PairsOfCards_Button"); },
      [this] {
        Tap("PairsOfCards_Button");
        WaitForScene("LoadingScene");
      },
      [this] { Tap("OpenSettings"); },
      [this] { Tap("PressMainMenuPanel"); },
      [this] { FindNode("RatePopup")->Get<Popup>()->Open(); },
  };
  for (const auto& reachMoment : moments) {
    // The index of the moment in the list, as the functions have no names to print.
    SCOPED_TRACE(&reachMoment - moments.data());
    Relaunch();
    reachMoment();
    OpenLink(kLink);
    Step(1);
    EXPECT_TRUE(SeesChooser());
    Back();
    Step(1);
    // The rating popup may still be open under the chooser and needs a Back of its own. Once it is
    // closed the count must be zero, or a popup cut off by the link would still be held as open.
    if (Sees("RatePopup")) Back();
    EXPECT_EQ(PopupManager::Instance->openPopupCount(), 0);
    OpenGame(MemoryGames::PairsOfCards);
  }
}

TEST_F(DailyGoalTest, ALinkToALostStreakTellsOfItAndOpensOneChooser) {
  StartGoal(3);
  Quit();
  Restart();
  // Two days without play lose the streak before the link is looked at.
  Skip(2 * kSecondsPerDay);
  host().launchLink = kLink;
  Dismiss("DailyFailedMenu");
  Choose(7);
  // A second chooser, one from the link and one from the lost streak, would cover the panel here.
  EXPECT_TRUE(CanTap("PressMainMenuPanel"));
  EXPECT_EQ(PanelTitle(), "Day 1 of 7");
}

}  // namespace
}  // namespace recollect
