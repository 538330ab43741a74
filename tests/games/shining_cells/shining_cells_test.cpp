/*
 * Checks the shining cells game from its sizing and level rows up to whole rounds played on
 * screen. The fixture opens a level, tells the windows of the board apart by their sprites and
 * taps at the centres it finds. Those centres have to be taken while the lit cells are shown,
 * since at the start of the player's turn every window looks off.
 */
#include "games/common/aspect_factor.h"
#include "games/common/level_game.h"
#include "games/shining_cells/rules.h"
#include "support/game_test.h"

namespace recollect {
namespace {

TEST(ShiningCellsRulesTest, CellsGrowWithTheScreenInWholeUnits) {
  EXPECT_EQ(SC_CellResizer::ComputeCellSize(SC_PanelModes::PANEL_3, AspectFactor(0.5625f)), 90);
  EXPECT_EQ(SC_CellResizer::ComputeCellSize(SC_PanelModes::PANEL_6, 1), 65);
}

TEST(ShiningCellsRulesTest, ARowThatCannotBePlayedIsRefused) {
  // What Read returns is dropped, because a refusal is left in the row's fault. 259 is 256 + 3, so
  // cutting it to eight bits would turn it into the 3 of the last two rows.
  for (const char* line : {"1,7,3,3", "1,259,3,3", "1,3,0,3", "1,3,10,3"}) {
    LevelRow row(line);
    SC_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

class ShiningCellsTest : public GameTest {
 protected:
  ShiningCellsTest() : GameTest(MemoryGames::ShiningCells) {}

  /// The middles of the windows that show "off", "lit", "right" or "wrong".
  std::vector<Vec2> Windows(const std::string& look) {
    std::vector<Vec2> found;
    for (const SeenNode& window : FindAll("Face/Window")) {
      if (window.sprite == "shining_cells/window_" + look) found.push_back(window.rect.Centre());
    }
    return found;
  }
};

TEST_F(ShiningCellsTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

// A level with every cell lit would ask for nothing to be remembered.
TEST_F(ShiningCellsTest, EveryLevelLeavesSomeCellsDark) {
  LevelLoader loader(Prefs(), "Unused_", [](LevelRow& row) {
    auto level = std::make_shared<SC_Level>(SC_Level::Read(row));
    EXPECT_LT(level->litCells_, level->Side() * level->Side()) << "level " << level->code_;
    return level;
  });
  // A file that cannot be read becomes empty text and yields no levels, which the count below then
  // reports.
  loader.LoadLevels(host().assets().ReadText("levels/SC_Levels.csv").value_or(""));
  EXPECT_EQ(std::ssize(loader.levels()), kLevels);
}

TEST_F(ShiningCellsTest, EveryBoardFitsEveryScreen) { ExpectTidyScreens({1, 8, 15, 30}); }

TEST_F(ShiningCellsTest, ALostRoundCostsOneCellAndARestartForgetsIt) {
  OpenLevel(8);
  EXPECT_EQ(Play(1), 95);
  Tap("PressRestartButton");
  EXPECT_EQ(Play(), 100);
}

TEST_F(ShiningCellsTest, ALevelCanBeWonWithEveryRoundLost) {
  OpenLevel(2);
  EXPECT_EQ(Play(4), 66);
  EXPECT_EQ(host().audio().TimesPlayed("games/round_wrong"), 3);
  EXPECT_EQ(host().audio().TimesPlayed("games/finish"), 1);
}

TEST_F(ShiningCellsTest, ACellCountsOnceInTheTurnAndAWrongOneShowsWhatWasMissed) {
  OpenLevel(8);
  WaitFor("ShowTime");
  const auto lit = Windows("lit");
  const auto dark = Windows("off");
  ASSERT_EQ(lit.size(), 5U);
  // This tap comes while the cells are still shown and must not count: afterwards all 16 windows
  // are off and 5 are left to find.
  TapAt(dark[0]);
  WaitFor("Game/Header/PressTutorialButton");
  EXPECT_EQ(Windows("off").size(), 16U);
  EXPECT_EQ(TextOf("StatusText"), "Left to find: 5");

  TapAt(lit[0]);
  TapAt(lit[0]);
  EXPECT_EQ(TextOf("StatusText"), "Left to find: 4");

  // The wrong tap uses up a place in the turn, so 4 left becomes 3. The tap on lit[1] after it is
  // ignored, or two windows would be right. With one of five found, four are marked as missed.
  TapAt(dark[0]);
  TapAt(lit[1]);
  EXPECT_EQ(TextOf("StatusText"), "Left to find: 3");
  EXPECT_EQ(Windows("right").size(), 1U);
  EXPECT_EQ(Windows("wrong").size(), 1U);
  EXPECT_EQ(FindAll("MissedMark").size(), 4U);
}

TEST_F(ShiningCellsTest, TheTutorialKeepsTheTurnAndIsRefusedBetweenRounds) {
  OpenLevel(1);
  WaitFor("ShowTime");
  const auto lit = Windows("lit");
  WaitAndTap("Game/Header/PressTutorialButton");
  Step(5);
  Back();
  for (const Vec2 cell : lit) TapAt(cell);
  EXPECT_TRUE(Sees("RoundBanner"));
  EXPECT_FALSE(CanTap("PressTutorialButton"));
}

}  // namespace
}  // namespace recollect
