/*
 * Tests the bomb game from its rules up to whole levels played by taps. The rule tests read level
 * rows and draw codes directly. The others open a level, read the code from the paper while it
 * shows, wait for the keypad and type the code in. They check score, sounds, display and the
 * length of each look.
 */
#include <set>

#include "engine/random.h"
#include "games/bomb/manager.h"
#include "support/game_test.h"

namespace recollect {
namespace {

constexpr std::string_view kConfirm = "PressConfirmBombNumberButton";
constexpr std::string_view kErase = "PressBombEraseNumberButton";

TEST(BombRulesTest, ACodeDrawsOnAllThatItsComplexityAllowsAndNothingElse) {
  Random random(1);
  // The second field is the code's length and the last its complexity: 0 for digits, 1 for the
  // given symbols, 2 for both. The set sorts its characters, so XQ comes back as QX.
  for (const auto& [line, characters] : std::vector<std::pair<std::string, std::string>>{
           {"1,11,5,0", "0123456789"}, {"1,11,5,1", "QX"}, {"1,11,5,2", "0123456789QX"}}) {
    LevelRow row(line);
    const B_Level level = B_Level::Read(row);
    std::set<char> seen;
    for (int i = 0; i < 50; ++i) {
      const std::string code = CreateBombCode(level, "XQ", random);
      ASSERT_EQ(code.size(), 11U);
      seen.insert(code.begin(), code.end());
    }
    EXPECT_EQ(std::string(seen.begin(), seen.end()), characters);
  }
}

TEST(BombRulesTest, ALevelThatCannotBePlayedIsRefused) {
  // Lengths 0 and 12 lie just outside the range, as do complexities -1 and 3.
  for (const char* line : {"1,0,5,0", "1,12,5,0", "1,4,5,3", "1,4,5,-1"}) {
    LevelRow row(line);
    B_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

class BombTest : public GameTest {
 protected:
  BombTest() : GameTest(MemoryGames::Bomb) {}

  /// Returns the code once the keypad is free.
  std::string ReadPaper() {
    WaitFor("Paper/Code");
    // The code is copied before the wait, since the paper has gone by the time the confirm button
    // can be tapped.
    std::string code = TextOf("Paper/Code");
    StepUntil([&] { return CanTap(kConfirm); });
    return code;
  }

  void Type(std::string_view text) {
    for (const char character : text) Tap(std::string("Key_") + character);
  }
};

TEST_F(BombTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(BombTest, TheBombFitsEveryScreen) { ExpectTidyScreens({1, 30}); }

TEST_F(BombTest, NoLevelsLastLookIsTooShortToRead) {
  OpenLevel(1);
  const auto& game = *TreeTop().FindFirst<B_GameManager>();
  // The first round has the full time, so the last is shortened by one step fewer than there are
  // rounds. With four rounds and steps of 0.5 s, a level needs at least 1.5 + 3 * 0.5 = 3 s.
  const float shortening = game.reduceTimePerRound * static_cast<float>(game.totalRound - 1);
  LevelLoader table(Prefs(), "Unplayed_", game.rowReader());
  table.LoadLevels(host().assets().ReadText("levels/B_Levels.csv").value());
  ASSERT_EQ(std::ssize(table.levels()), kLevels);
  for (const auto& level : table.levels()) {
    EXPECT_GE(static_cast<const B_Level&>(*level).initialShowTime_ - shortening, 1.5f)
        << level->code_;
  }
}

TEST_F(BombTest, ThreeRightCodesWinAndTwoLose) {
  OpenLevel(5);
  // Each of four rounds is worth 25 points, so two mistakes leave 50 and one leaves 75.
  EXPECT_EQ(Play(2), 50);
  EXPECT_TRUE(Sees("Lose"));
  EXPECT_EQ(host().audio().TimesPlayed("games/game_over"), 1);
  // The last round has no banner.
  EXPECT_EQ(host().audio().TimesPlayed("games/round_right"), 1);

  Tap("PressRestartButton");
  EXPECT_EQ(Play(1), 75);
  EXPECT_TRUE(Sees("Win"));
  EXPECT_FALSE(Sees("Lose"));
}

TEST_F(BombTest, TheDisplayHoldsElevenCharactersAndErasesFromTheEnd) {
  OpenLevel(1);
  ReadPaper();
  Tap(kErase);
  // Twelve characters are typed and the last, a 1, is not taken. The erase before them, on an
  // empty display, must do no harm.
  Type("012345678901");
  EXPECT_EQ(TextOf("Display"), "01234567890");
  EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
  Tap(kErase);
  EXPECT_EQ(TextOf("Display"), "0123456789");
}

TEST_F(BombTest, EachRoundTakesOneAnswerAndOnlyAfterItsPaperHasGone) {
  OpenLevel(1);
  // The positions are taken once so that TapAt can press there even while the paper blocks the
  // keypad.
  const Vec2 confirm = CentreOf(kConfirm);
  const Vec2 key = CentreOf("Key_0");
  for (int round = 0; round < 4; ++round) {
    WaitFor("Paper/Code");
    TapAt(key);
    TapAt(confirm);
    EXPECT_EQ(TextOf("Display"), "");
    Type(ReadPaper());
    // The two extra taps must not answer the next round, or its code would be marked wrong and the
    // score would fall below 100.
    for (int tap = 0; tap < 3; ++tap) TapAt(confirm);
  }
  Step(3);
  EXPECT_EQ(ShownScore(), 100);
  EXPECT_EQ(host().audio().TimesPlayed("games/round_right"), 3);
  EXPECT_EQ(host().audio().TimesPlayed("games/finish"), 1);
}

TEST_F(BombTest, EachLookIsShorterAndALevelBegunAgainHasTheFullOne) {
  OpenLevel(2);
  const auto timeLook = [&] {
    WaitFor("Paper/Code");
    const float start = GameTime();
    ReadPaper();
    const float seconds = GameTime() - start;
    // Confirming an empty display counts as an answer, which is enough to bring on the next round.
    Tap(kConfirm);
    return seconds;
  };
  timeLook();
  // Level 2 begins with 5.2 s and loses 0.5 s a round: 4.7 in the second and 4.2 in the third.
  EXPECT_NEAR(timeLook(), 4.7, 0.1);
  EXPECT_NEAR(timeLook(), 4.2, 0.1);

  Back();
  WaitAndTap("Level_2_Button");
  EXPECT_NEAR(timeLook(), 5.2, 0.1);
}

}  // namespace
}  // namespace recollect
