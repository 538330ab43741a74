// The daily challenge, played through the screen from the menu to its results.

#include "daily/challenge_record.h"
#include "daily/daily_manager.h"
#include "daily/daily_store.h"
#include "engine/text_scan.h"
#include "shell/game_manager.h"
#include "support/app_test.h"
#include "support/players/player.h"

namespace recollect {
namespace {

using enum MemoryGames;
using testing::Contains;

// Games() names the games of the run in order, PlaySlot plays one of them and PlayRun all four up
// to the results screen. PlaySlot adds an entry to `toasts` for each game and nothing clears it,
// so a test that plays two runs finds both in it.
class DailyChallengeTest : public AppTest {
 protected:
  void PressPlay() {
    BootToMenu();
    Tap("ClickDailyChallenge");
    ArriveAt("DailyChallenge");
    Tap("Play");
  }

  // Returned by value, so a list taken before a replay stays as it was and can be compared with
  // the one after it.
  static std::vector<MemoryGames> Games() { return GameManager::Instance->juegosDailyChallengue; }

  /// Returns the score that the game showed.
  int PlaySlot(int slot, int mistakes) {
    const MemoryGames game = Games().at(slot);
    SCOPED_TRACE(MemberName(game));
    ArriveAt(MemberName(game));
    if (game == RememberFaces) {
      Tap("Level_1_Button");  // The one game that opens on its selector.
    } else {
      // The screen before a game counts from one and marks the games already done: slot 2 has
      // Step_3 as the current disc and two right marks.
      EXPECT_TRUE(Sees(fmt::format("Step_{}/Disc/Current", slot + 1)));
      EXPECT_EQ(FindAll("RightMark").size(), static_cast<std::size_t>(slot));
      Tap("ClickDailyPlay");
    }
    Step(1);
    // Tapped only where the game offers it.
    if (CanTap("StartLevel")) Tap("StartLevel");
    Player player(*this, mistakes);
    bool toast = false;
    // Once seen, the toast stays noted, even if it is gone when the level ends.
    player.onLook = [&] { toast = toast || Sees("Toast"); };
    EXPECT_TRUE(player.PlayLevel(game)) << DescribeScreen();
    toasts.push_back(toast);
    // Takes what stands before the slash, as the 100 in "100 / 100". Text that is no number gives
    // -1, which cannot pass for a score of 0.
    const int score = ParseInt(Split(TextOf("EndView/Score"), '/').front()).value_or(-1);
    Tap("PressNextLevelButton");
    return score;
  }

  std::vector<int> PlayRun(int mistakes) {
    std::vector<int> scores;
    // A failure ends the run early and leaves fewer than four scores, so a test must check the
    // size before it indexes them.
    for (int slot = 0; slot < 4 && !HasFailure(); ++slot)
      scores.push_back(PlaySlot(slot, mistakes));
    ArriveAt("DailyFin");
    return scores;
  }

  /// Whether each game played showed the toast.
  std::vector<bool> toasts;
};

TEST_F(DailyChallengeTest, ARunShowsItsScoresAndSetsTheLevelOfItsReplay) {
  PressPlay();
  const std::vector<MemoryGames> games = Games();
  EXPECT_EQ(GameManager::Instance->dailyChallengueNivel, 9);
  EXPECT_THAT(PlayRun(0), testing::Each(100));
  EXPECT_EQ(TextOf("Mean"), "100 / 100");

  Tap("CLickReplay");
  EXPECT_EQ(Games(), games);
  // The mean of 100 raised the level from 9 to 13 for the replay of the same games.
  EXPECT_EQ(GameManager::Instance->dailyChallengueNivel, 13);
  const std::vector<int> scores = PlayRun(2);
  ASSERT_EQ(scores.size(), 4U);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(TextOf(fmt::format("Row_{}/Points", slot)), std::to_string(scores[slot]));
    EXPECT_EQ(Find(fmt::format("Row_{}/Picture/Icon", slot))->sprite,
              "game_icons/" + MemberName(games[slot]));
  }
  // Two mistakes in each game must cost points. Otherwise the saved mean could not be told from
  // the 100 of the first run.
  const int mean = challenge::MeanOf(scores);
  EXPECT_LT(mean, 100);
  Tap("ClickOk");
  BootToMenu();
  EXPECT_TRUE(Sees("ClickDailyChallenge/Face/RightMark"));
  // The replay does not count as another press of Play, but each of the two runs is reported as
  // finished.
  EXPECT_THAT(analytics().events, Contains("Daily_Challenge screen=Play").Times(1));
  EXPECT_THAT(analytics().events, Contains("Daily_Challenge screen=Terminado").Times(2));

  // From here on everything comes from the store: the mean of the latest run, the day's mark, the
  // same games and the level adapted from 13.
  Restart();
  BootToMenu();
  Tap("ClickDailyChallenge");
  ArriveAt("DailyChallenge");
  EXPECT_EQ(TextOf("Note/Score"), fmt::format("Score: {}", mean));
  EXPECT_TRUE(Sees("Day_7/Done"));
  Tap("Play");
  EXPECT_EQ(Games(), games);
  EXPECT_EQ(GameManager::Instance->dailyChallengueNivel, challenge::AdaptedLevel(13, mean));
}

TEST_F(DailyChallengeTest, EveryGameCanBeInARunAndAnnouncesAMetGoal) {
  Prefs().SetInt("daily_2026_3_7", 1);
  Prefs().SetInt("RateShown", 1);
  // Together the three lists hold the numbers 0 to 10; the second 0 only fills the last place.
  for (const char* games : {"0-1-2-3", "4-5-6-7", "8-9-10-0"}) {
    Prefs().SetString("juegos_2026_3_7", games);
    PressPlay();
    for (int slot = 0; slot < 4 && !HasFailure(); ++slot) {
      ArriveAt(MemberName(Games().at(slot)));
      // Raised by hand, so that the toast is checked in every game without progress having to be
      // earned there.
      DailyManager::Instance->OnProgressFull.Raise();
      Step(0.6);
      EXPECT_TRUE(Sees("Toast")) << SceneName();
      Step(3);
      EXPECT_EQ(PlaySlot(slot, 0), 100);
    }
    WaitAndTap("ClickOk");
  }
  // Three runs at 100 add 4 each: 9, 13, 17, 21.
  EXPECT_EQ(challenge::StoredLevel(), 21);
}

TEST_F(DailyChallengeTest, AGoalMetInTheFirstGameIsToldOnlyThere) {
  Prefs().SetInt(GOAL_KEY, 3);
  StoreStartDay(TheHost().clock().UnixMilliseconds());
  Prefs().SetString(GetDailyGoalTypeFromDateTime(Today()), NameOf(DailyGoalType::TotalScore));
  // Progress is stored in percent. 90 of a goal of 800 points is 720, so the 100 of the first game
  // passes it and the later games have nothing left to announce.
  Prefs().SetInt(GetDailyProgressKeyFromDateTime(Today()), 90);
  Relaunch();
  PressPlay();
  PlayRun(0);
  EXPECT_THAT(toasts, testing::ElementsAre(true, false, false, false));
  WaitAndTap("ClickOk");
  BootToMenu();
  WaitAndTap("DailyDayCompletedMenu/Screen/Content/HideMenu", 3);
}

TEST_F(DailyChallengeTest, ARunThatCrossesMidnightCountsForTheNewDay) {
  // Thirty seconds are too few for four games, so the run begins in one year and ends in the next.
  // The result belongs to the day on which it ends.
  SetNow("2026-12-31T23:59:30");
  PressPlay();
  PlayRun(0);
  EXPECT_FALSE(challenge::IsFinished({2026, 12, 31}));
  EXPECT_EQ(Prefs().GetInt("media_2027_1_1"), 100);
}

TEST_F(DailyChallengeTest, AfterARunThatWasLeftLevelsAreSavedAgain) {
  PressPlay();
  ArriveAt(MemberName(Games().front()));
  Tap("PressHomeButton");
  OpenGame(PairsOfCards);
  Tap("Level_1_Button");
  WaitAndTap("StartLevel");
  ASSERT_TRUE(Player(*this).PlayLevel(PairsOfCards));
  // Leaving the run by the home button must also end its hold on saving, or this level would leave
  // no result under its own key.
  EXPECT_EQ(Prefs().GetString("PC_Level_1"), "1#100");
  EXPECT_FALSE(challenge::IsFinished(Today()));
}

}  // namespace
}  // namespace recollect
