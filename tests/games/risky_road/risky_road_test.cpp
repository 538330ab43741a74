/*
 * Tests the road game in three layers: rules on plain layouts, the road as a list of cells, and
 * whole plays with a finger that is pressed, moved and lifted. Cells are numbered row by row, so
 * on a side of three a step of 1 stays in the row and a step of 3 changes it. Several play tests
 * draw a road to the goal, disturb it before the finger is lifted, and then check that the road is
 * gone and the round still open.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/random.h"
#include "games/common/level_game.h"
#include "games/risky_road/field.h"
#include "support/game_test.h"

namespace recollect {
namespace {

using testing::ElementsAre;

RR_Layout LayoutOf(std::string_view digits) {
  RR_Layout cells;
  // The digit becomes the enum value of that number without a check, so callers can also write
  // cells that do not exist.
  for (const char digit : digits) cells.push_back(static_cast<RR_CellType>(digit - '0'));
  return cells;
}

TEST(RiskyRoadRulesTest, AnErrorCostsAQuarterAndHittingEveryObstacleCostsAll) {
  struct Case {
    int errors, obstacles, score;
  };
  // Each error keeps three quarters: 0.75 * 0.75 * 0.75 = 0.42 gives 42, and five errors give 23.
  // A sixth would leave 17, but with all six obstacles hit the score is 0.
  for (const Case& c : std::vector<Case>{{0, 0, 100}, {3, 6, 42}, {5, 6, 23}, {6, 6, 0}}) {
    EXPECT_EQ(RiskyRoadScore(c.errors, c.obstacles), c.score) << c.errors;
  }
}

TEST(RiskyRoadRulesTest, ALayoutTurnsClockwiseAndComesInAllFourTurns) {
  const RR_Layout layout = LayoutOf("100020003");
  // The top left corner moves to the top right, and the bottom right one to the bottom left.
  EXPECT_EQ(RotateLevel(layout, 3), LayoutOf("001020300"));
  Random random(1);
  std::set<RR_Layout> turns;
  for (int deal = 0; deal < 40; ++deal) turns.insert(LevelModifier(layout, 3, random));
  // The layout looks different in each turn, so four distinct results mean that all turns occur.
  EXPECT_EQ(turns.size(), 4U);
}

TEST(RiskyRoadRulesTest, ARowThatCannotBePlayedIsRefused) {
  // In turn: a cell short of nine, a digit that is no cell type, no 1 and no 3. The two layouts
  // before it in the row are good, so the fault lies in this one.
  for (const std::string layout : {"10002003", "100040003", "000020003", "100020000"}) {
    const std::string line = "1,3,3,100020003,100020003," + layout;
    LevelRow row(line);
    RR_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

TEST(RoadTest, ItGrowsOnlyAcrossAnEdgeAndShrinksOnlyByItsHead) {
  RR_Road road(3);
  // Before the start there is no head to grow from, so no cell is right.
  EXPECT_FALSE(road.IsCorrectCell(0));
  road.Start(2);
  // Itself, the start of the next row, a diagonal and a jump.
  for (const int cell : {2, 3, 4, 0}) EXPECT_FALSE(road.IsCorrectCell(cell)) << cell;
  // The last cell, 2, lies next to 5 but is already on the road, so it is refused.
  for (const int cell : {1, 4, 5, 2}) road.StepTo(cell);
  EXPECT_THAT(road.cells(), ElementsAre(2, 1, 4, 5));
  // Going back to the cell before the head takes the head, 5, off the road.
  road.StepTo(4);
  EXPECT_THAT(road.cells(), ElementsAre(2, 1, 4));
}

TEST(RoadTest, EachPieceOfTheLineMeetsItsNeighbours) {
  using enum RR_LineShape;
  RR_Road road(3);
  road.Start(4);
  // Starts in the middle and runs clockwise round the rim. It ends on 3, beside the start, and
  // that piece must still be an end, joined only to 6.
  for (const int cell : {1, 2, 5, 8, 7, 6, 3}) road.StepTo(cell);
  // Angles grow anticlockwise. A corner at 0 joins right and up, at 90 up and left, at 180 left
  // and down, at 270 down and right. An end at 90 has its neighbour above, at 270 below.
  const std::vector<RR_LinePiece> pieces{{End, 90},    {Corner, 270}, {Corner, 180}, {Straight, 90},
                                         {Corner, 90}, {Straight, 0}, {Corner, 0},   {End, 270}};
  for (std::size_t place = 0; place < pieces.size(); ++place) {
    EXPECT_EQ(road.PieceAt(place), pieces[place]) << place;
  }
}

class RiskyRoadTest : public GameTest {
 protected:
  RiskyRoadTest() : GameTest(MemoryGames::RiskyRoad) {}

  /// Opens the first level, which has three rows of three, and waits for the turn.
  void AwaitTurn() {
    OpenLevel(1);
    WaitFor("Game/Header/PressTutorialButton");
  }

  // Reads the field as it is now, so a level has to be open; -1 means that no cell has the type.
  static int CellOf(RR_CellType type) {
    for (const auto& cell : TreeTop().FindFirst<RR_Field>()->cells()) {
      if (cell->type() == type) return cell->index();
    }
    return -1;
  }

  Vec2 Middle(int cell) { return CentreOf("Cell_" + std::to_string(cell)); }

  /// Along the animal's row and then the goal's column; the finger stays down.
  void DrawToGoal() {
    // A road grows only across an edge, so the finger visits each cell on the way: from 0 to 8 it
    // passes 1, 2 and 5. Obstacles are not avoided.
    const int goal = CellOf(RR_CellType::Goal);
    int cell = CellOf(RR_CellType::Character);
    Down(Middle(cell));
    while (cell % 3 != goal % 3) Move(Middle(cell += cell % 3 < goal % 3 ? 1 : -1));
    while (cell != goal) Move(Middle(cell += cell < goal ? 3 : -3));
    // Without a line here, the later check that it is gone would prove nothing.
    ASSERT_TRUE(Sees("Line"));
  }

  void ExpectNoRoadAndAnOpenField() {
    EXPECT_FALSE(Sees("Line") || Sees("RoundBanner"));
    DrawToGoal();
    // Only a field that still takes a road can finish the round and bring up the banner.
    Up();
    EXPECT_TRUE(Sees("RoundBanner"));
  }
};

// The player finds one animal, one goal and a clean road in each layout, or it would not win.
TEST_F(RiskyRoadTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

/// Whether the animal can reach the goal without stepping on an obstacle.
bool HasCleanRoad(const RR_Layout& cells, int side) {
  // The layout must hold a Character, since its position is used as an index below.
  const auto start = std::find(cells.begin(), cells.end(), RR_CellType::Character) - cells.begin();
  std::vector<bool> reached(cells.size());
  std::vector<std::ptrdiff_t> frontier{start};
  reached[start] = true;
  while (!frontier.empty()) {
    const std::ptrdiff_t cell = frontier.back();
    frontier.pop_back();
    if (cells[cell] == RR_CellType::Goal) return true;
    for (std::ptrdiff_t next = 0; next < std::ssize(cells); ++next) {
      // Distance in rows plus distance in columns; 1 means a shared edge. On a side of three,
      // cells 2 and 3 are 1 + 2 = 3 apart although their numbers are neighbours.
      const auto apart = std::abs(next / side - cell / side) + std::abs(next % side - cell % side);
      if (apart != 1 || reached[next] || cells[next] == RR_CellType::Obstacle) continue;
      // Marked when queued rather than when visited, so a cell enters the list once and the search
      // ends.
      reached[next] = true;
      frontier.push_back(next);
    }
  }
  return false;
}

TEST_F(RiskyRoadTest, EveryLayoutHasOneAnimalOneGoalAnObstacleAndACleanRoad) {
  int layouts = 0;
  LevelLoader loader(Prefs(), "Unused_", [&](LevelRow& row) {
    auto level = std::make_shared<RR_Level>(RR_Level::Read(row));
    for (const RR_Layout& cells : level->cells_) {
      ++layouts;
      const auto count = [&](RR_CellType type) { return std::ranges::count(cells, type); };
      EXPECT_EQ(count(RR_CellType::Character), 1) << "level " << level->code_;
      EXPECT_EQ(count(RR_CellType::Goal), 1) << "level " << level->code_;
      EXPECT_GE(count(RR_CellType::Obstacle), 1) << "level " << level->code_;
      EXPECT_TRUE(HasCleanRoad(cells, level->Side())) << "level " << level->code_;
    }
    return level;
  });
  loader.LoadLevels(host().assets().ReadText("levels/RR_Levels.csv").value_or(""));
  EXPECT_EQ(std::ssize(loader.levels()), kLevels);
  // Shows that no layout was passed over, since the checks above run only for rows that reach the
  // callback.
  EXPECT_EQ(layouts, kLevels * kRoadRounds);
}

TEST_F(RiskyRoadTest, EveryBoardFitsEveryScreen) { ExpectTidyScreens({1, 8, 15, 30}); }

TEST_F(RiskyRoadTest, TheErrorsOfAllRoundsMakeTheScore) {
  OpenLevel(1);
  // 0.75 * 0.75 = 0.56 over the whole level, not for each round.
  EXPECT_EQ(Play(2), 56);
  EXPECT_EQ(host().audio().TimesPlayed("games/round_wrong"), 2);
  Tap("PressRestartButton");
  // Three errors would leave 42 by quarters; 0 means that they were all the obstacles of the
  // level.
  EXPECT_EQ(Play(3), 0);
  EXPECT_TRUE(Sees("WrongMark"));
  EXPECT_TRUE(CanTap("PressTutorialButton"));
}

TEST_F(RiskyRoadTest, ARoadBeginsOnlyOnTheAnimalAndOnlyInTheTurn) {
  OpenLevel(1);
  const auto leadsAway = [this](int cell) {
    Down(Middle(cell));
    // One row down from the top row, otherwise one row up, so the neighbour exists from any cell.
    Move(Middle(cell < 3 ? cell + 3 : cell - 3));
    const bool drawn = Sees("Line");
    Up();
    return drawn;
  };
  // The animal can already be located, but the turn has not begun, so it must not start a road.
  EXPECT_FALSE(leadsAway(CellOf(RR_CellType::Character)));
  WaitFor("Game/Header/PressTutorialButton");
  EXPECT_FALSE(leadsAway(CellOf(RR_CellType::Goal)));
  EXPECT_TRUE(leadsAway(CellOf(RR_CellType::Character)));
}

TEST_F(RiskyRoadTest, ARoadThatLeavesTheGoalAgainIsDiscarded) {
  AwaitTurn();
  DrawToGoal();
  const int goal = CellOf(RR_CellType::Goal);
  // Whether this extends the road past the goal or steps back along it, its head is no longer on
  // the goal when the finger lifts.
  Move(Middle(goal < 3 ? goal + 3 : goal - 3));
  Up();
  ExpectNoRoadAndAnOpenField();
  EXPECT_FALSE(CanTap("PressTutorialButton")) << "between rounds";
}

TEST_F(RiskyRoadTest, LosingFocusDiscardsTheRoad) {
  AwaitTurn();
  DrawToGoal();
  Send({HostEvent::Kind::FocusLost});
  Send({HostEvent::Kind::FocusGained});
  // The road had reached the goal, so this release would finish the round if the road had been
  // kept.
  Up();
  ExpectNoRoadAndAnOpenField();
}

TEST_F(RiskyRoadTest, OpeningTheTutorialDiscardsTheRoad) {
  AwaitTurn();
  DrawToGoal();
  // Called directly, because the finger is still down on the field and cannot tap the button.
  TreeTop().FindFirst<LevelGame>()->PressTutorialButton();
  Up();
  Back();
  ExpectNoRoadAndAnOpenField();
}

}  // namespace
}  // namespace recollect
