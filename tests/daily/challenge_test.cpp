/*
 * Checks the daily challenge, first its rules as plain functions and then its stored values and
 * calendar in the running application. A finished run hands its games and scores to GameManager,
 * and the results scene stores the games, the first day and the new level in Prefs. The calendar
 * reads the first day and the marks of finished days from there. Unless a test sets the clock,
 * today is 7 March 2026.
 */
#include <set>

#include "daily/challenge_record.h"
#include "shell/game_manager.h"
#include "support/app_test.h"

namespace recollect {
namespace {

using enum MemoryGames;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ChallengeRulesTest, TheMeanRoundsHalvesToEvenAndMovesTheLevelByItsBand) {
  // The exact means are 44.5, 89.5 and 99.75. The two halves go to the even neighbour, 44 and 90.
  EXPECT_EQ(challenge::MeanOf({44, 45, 44, 45}), 44);
  EXPECT_EQ(challenge::MeanOf({89, 90, 89, 90}), 90);
  EXPECT_EQ(challenge::MeanOf({100, 100, 100, 99}), 100);

  // The pairs sit on the edges of the bands. Starting from level 9, a mean of 90 or more adds 4,
  // 75 adds 2, 55 adds 1, 45 adds nothing, 25 takes 1, 10 takes 2 and anything lower takes 4.
  for (const auto& [mean, level] : {std::pair{90, 13},
                                    {89, 11},
                                    {75, 11},
                                    {74, 10},
                                    {55, 10},
                                    {54, 9},
                                    {45, 9},
                                    {44, 8},
                                    {25, 8},
                                    {24, 7},
                                    {10, 7},
                                    {9, 5}}) {
    EXPECT_EQ(challenge::AdaptedLevel(9, mean), level) << mean;
  }
  // The result stays within 0 to 29: 28 + 4 would be 32, and 1 - 4 would be -3.
  EXPECT_EQ(challenge::AdaptedLevel(28, 95), 29);
  EXPECT_EQ(challenge::AdaptedLevel(1, 5), 0);
}

TEST(ChallengeRulesTest, ADrawTakesDistinctPlayableGamesAndLeavesNoneOut) {
  std::vector<MemoryGame> catalogue = GameCatalogue();
  // The unplayable entry stands in the middle, so leaving off the end of the catalogue would not
  // keep it out of the draw.
  catalogue.insert(catalogue.begin() + 2, MemoryGame{.Game = ComingSoon});
  // The fixed seed makes all hundred draws the same in each run of the test.
  Random random(1);
  std::set<MemoryGames> ever;
  for (int draw = 0; draw < 100; ++draw) {
    const auto games = challenge::DrawGames(catalogue, 4, random);
    EXPECT_EQ(std::set(games.begin(), games.end()).size(), 4U);
    ever.insert(games.begin(), games.end());
  }
  EXPECT_EQ(ever.size(), 11U);
  EXPECT_FALSE(ever.contains(ComingSoon));
}

class ChallengeTest : public AppTest {
 protected:
  void OpenCalendar() {
    BootToMenu();
    Tap("ClickDailyChallenge");
    ArriveAt("DailyChallenge");
  }

  // Stands in for playing a run: fills in what the games would have left in GameManager, then
  // loads the results scene. The application must have been booted, or there is no instance to
  // fill.
  void OpenResults(std::vector<MemoryGames> games, std::vector<int> scores) {
    GameManager& shell = *GameManager::Instance;
    shell.juegosDailyChallengue = std::move(games);
    shell.juegosDailyResultados = std::move(scores);
    TheScenes().Load("DailyFin");
    StepFrames(2);
  }

  /// The days of the shown month that carry that mark.
  std::vector<int> DaysMarked(std::string_view mark) {
    std::vector<int> days;
    // Days that a shorter month lacks are not seen, so the loop can run to 31 for any month.
    for (int day = 1; day <= 31; ++day) {
      if (Sees(fmt::format("Day_{}/{}", day, mark))) days.push_back(day);
    }
    return days;
  }

  std::string ShownMonth() { return TextOf("Month/Name") + " " + TextOf("Month/Year"); }
  bool IsDimmed(std::string_view name) { return Find(name)->color->a < 0.5f; }
};

TEST_F(ChallengeTest, DamagedValuesReadAsAbsentAndTheNextRunMendsThem) {
  BootToMenu();
  Prefs().SetInt("daily_2026_3_7", 1);
  Prefs().SetString("juegos_2026_3_7", "3-0-10-5");
  // The stored numbers are the values of the enumerators: 3 is RiskyRoad, 0 PairsOfCards, 10
  // RememberFaces and 5 FindTheNew.
  EXPECT_THAT(*challenge::GamesOn(Today(), 4),
              ElementsAre(RiskyRoad, PairsOfCards, RememberFaces, FindTheNew));
  // Nothing stored, too few, too many, not a number, one past the last game, negative, and a game
  // drawn twice.
  for (const char* games :
       {"", "3-0-7", "3-0-7-5-1", "3-0-7-x", "3-0-7-11", "3-0-7--1", "3-3-7-5"}) {
    Prefs().SetString("juegos_2026_3_7", games);
    EXPECT_FALSE(challenge::GamesOn(Today(), 4)) << games;
  }
  // A date must have three numeric parts and exist in the calendar, so month 13, 30 February and a
  // year too large for an int read as absent.
  for (const char* day : {"", "2026-3", "2026-13-1", "2026-2-30", "a-b-c", "99999999999-1-1"}) {
    Prefs().SetString("Primer_daily", day);
    EXPECT_FALSE(challenge::FirstRunDay()) << day;
  }
  for (const auto& [stored, read] : {std::pair{-3, 0}, {2147483647, 29}}) {
    Prefs().SetInt("dificultad_daily", stored);
    EXPECT_EQ(challenge::StoredLevel(), read);
  }

  // The mean is 25, which takes one level off. The stored level still reads as 29, so 28 is saved.
  OpenResults({Bomb, TapColors, RiskyRoad, PairsOfCards}, {10, 20, 30, 40});
  Restart();
  EXPECT_EQ(Prefs().GetString("Primer_daily"), "2026-3-7");
  EXPECT_EQ(Prefs().GetString("juegos_2026_3_7"), "8-1-3-0");
  EXPECT_EQ(Prefs().GetInt("dificultad_daily"), 28);
}

TEST_F(ChallengeTest, BeforeTheFirstRunOnlyTodayStandsOut) {
  OpenCalendar();
  EXPECT_THAT(DaysMarked("Today"), ElementsAre(7));
  EXPECT_THAT(DaysMarked("Missed"), IsEmpty());
  EXPECT_TRUE(IsDimmed("Day_6/Number"));
  EXPECT_FALSE(IsDimmed("Day_7/Number"));
  // With no first run there is no earlier month to show, so the tap leaves March in place.
  Tap("ClickAntMes");
  EXPECT_EQ(ShownMonth(), "March 2026");
  // The month begins on a Sunday, the last day of the week.
  EXPECT_EQ(CentreOf("Day_1").x, CentreOf("Day_8").x);
  EXPECT_GT(CentreOf("Day_1").x, CentreOf("Day_7").x);
  // Day 2 is a Monday and opens the second row, which lies lower because y grows downwards.
  EXPECT_LT(CentreOf("Day_1").y, CentreOf("Day_2").y);
  Back();
  ArriveAt("Menu");
}

TEST_F(ChallengeTest, TheCalendarMarksEachDaySinceTheFirstRunAndGoesBackThatFar) {
  SetNow("2026-01-03T10:00:00");
  Prefs().SetString("Primer_daily", "2025-12-29");
  // The first of these days lies before the first run and the last after today, so neither may be
  // marked as done.
  for (const char* day : {"2025_12_20", "2025_12_29", "2025_12_31", "2026_1_1", "2026_1_9"}) {
    Prefs().SetInt(std::string("daily_") + day, 1);
  }
  OpenCalendar();
  EXPECT_THAT(DaysMarked("Done"), ElementsAre(1));
  // Today is 3 January and still open, so it does not count as missed.
  EXPECT_THAT(DaysMarked("Missed"), ElementsAre(2));
  EXPECT_TRUE(IsDimmed("ClickSigMes/Face/Icon"));
  EXPECT_FALSE(IsDimmed("ClickAntMes/Face/Icon"));

  Tap("ClickAntMes");
  // December holds the first run, so the second tap changes nothing.
  Tap("ClickAntMes");
  EXPECT_EQ(ShownMonth(), "December 2025");
  EXPECT_THAT(DaysMarked("Done"), ElementsAre(29, 31));
  EXPECT_THAT(DaysMarked("Missed"), ElementsAre(30));
  EXPECT_FALSE(Sees("Today"));
  EXPECT_TRUE(IsDimmed("ClickAntMes/Face/Icon"));

  Tap("ClickSigMes");
  // January is the current month, so the calendar goes no further.
  Tap("ClickSigMes");
  EXPECT_EQ(ShownMonth(), "January 2026");
}

}  // namespace
}  // namespace recollect
