/*
 * Plays the ball game through its screen and checks which taps are scored. The fixture reads each
 * shown sequence from the burst balls, then answers it through one shared Player or through raw
 * taps on numbered balls. A level runs four rounds, and the score is the share of right taps over
 * all of them, so the round must be watched before it is answered.
 */
#include <algorithm>

#include "games/bouncing_balls/rules.h"
#include "support/game_test.h"
#include "support/players/sequence_player.h"

namespace recollect {
namespace {

TEST(BouncingBallsRulesTest, ALevelThatCannotBePlayedIsRefused) {
  for (const char* line : {"1,0,3", "1,10,3", "1,4,0"}) {
    // Read leaves its complaint in the row, so its return value is dropped and fault() is what
    // tells.
    LevelRow row(line);
    BB_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

class BouncingBallsTest : public GameTest {
 protected:
  BouncingBallsTest() : GameTest(MemoryGames::BouncingBalls) {}

  std::vector<std::size_t> WatchRound() { return WatchSequence(player_, "Burst"); }
  int Heard(std::string_view sound) { return host().audio().TimesPlayed(sound); }
  void TapBall(std::size_t number) { TapAt(CentreOf("Ball_" + std::to_string(number))); }

  Player player_{*this};
};

TEST_F(BouncingBallsTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(BouncingBallsTest, EveryFormationFitsEveryScreen) { ExpectTidyScreens({1, 8, 14, 25}); }

TEST_F(BouncingBallsTest, ALostRoundCostsItsTapsAndThePanelKeepsTheSport) {
  OpenLevel(7);
  const std::string sport = Find("Field")->sprite;
  // The rounds ask for 3 + 4 + 5 + 6 = 18 taps; 15 * 100 / 18 is 83.3, shown as 83.
  EXPECT_EQ(Play(1), 83);  // 15 taps of 18.
  EXPECT_EQ(Find("Win/Art/Picture/Ground/Field").value().sprite, sport);
  EXPECT_EQ(Heard("games/finish"), 0);
}

TEST_F(BouncingBallsTest, EachSequenceExtendsTheLastAndRightTapsOfLostRoundsCount) {
  OpenLevel(7);
  std::vector<std::size_t> shown;
  for (std::size_t length = 3; length <= 6; ++length) {
    const auto longer = WatchRound();
    // Asserted first because std::equal below reads as many elements of longer as shown has.
    ASSERT_EQ(longer.size(), length);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), longer.begin()));
    shown = longer;
    // Two right taps and then a wrong one in each round: 2 * 4 = 8, and 800 / 18 gives 44.
    RepeatSequence(player_, shown, 2);
  }
  EXPECT_TRUE(Sees("RoundBanner"));
  Step(3);
  EXPECT_EQ(ShownScore(), 44);  // 8 taps of 18.
  EXPECT_TRUE(Sees("Lose"));
  EXPECT_EQ(Heard("games/game_over"), 0);
}

TEST_F(BouncingBallsTest, TapsCountOnlyInThePlayersTurn) {
  OpenLevel(2);
  const auto tapBoth = [&] {
    TapBall(0);
    TapBall(1);
  };
  tapBoth();
  EXPECT_FALSE(Sees("Burst"));
  for (int round = 0; round < 4; ++round) {
    StepUntil([&] { return TextOf("StatusText") == "Memorize!"; });
    tapBoth();
    RepeatSequence(player_, WatchRound(), 0);
    tapBoth();
  }
  Step(3);
  EXPECT_EQ(ShownScore(), 0);
  // One wrong answer per round and no more, so the stray taps before, during and after each
  // showing went uncounted.
  EXPECT_EQ(Heard("games/round_wrong"), 4);
}

TEST_F(BouncingBallsTest, AQuickPlayerCanTapOneBallTwice) {
  OpenLevel(2);
  bool twiceRunning = false;
  while (!twiceRunning && !HasFailure()) {
    for (int round = 0; round < 4; ++round) {
      const auto sequence = WatchRound();
      // Overwritten every round; as each sequence contains the one before, the fourth round's
      // verdict covers them all.
      twiceRunning = std::adjacent_find(sequence.begin(), sequence.end()) != sequence.end();
      for (const std::size_t ball : sequence) {
        TapBall(ball);
        Step(0.1);
      }
    }
    Step(3);
    EXPECT_EQ(ShownScore(), 100);
    Tap("PressRestartButton");
  }
}

TEST_F(BouncingBallsTest, LeavingInTheMiddleOfABounceLeavesNothingBehind) {
  OpenLevel(2);
  WaitFor("Burst");
  Back();
  WaitAndTap("Level_1_Button");
  Step(0.5);
  // A fresh countdown, not the rest of the one that was left.
  EXPECT_EQ(TextOf("ShowTime/Text"), "3");
  EXPECT_FALSE(Sees("Burst"));
  EXPECT_EQ(Play(), 100);
}

}  // namespace
}  // namespace recollect
