// Where things end up on the screen, and how texts are broken and fitted.
#include "engine/draw_order.h"
#include "engine/engine.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/list_layout.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "engine/text_height_fitter.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using LayoutTest = EngineTest;

// Lays out small trees of nodes and compares the sizes, places and line breaks that result with
// figures worked out by hand. The fixture tests change something, step the engine so that a frame
// lays the tree out, and then read the nodes or the draw order. The places read are those of the
// last layout, so the step must come between the change and the check. The last two tests call the
// text functions directly and need no engine.
TEST_F(LayoutTest, TheCanvasFollowsTheScreenAndAWideOneCentresIt) {
  Node& panel = Stage().AddChild("Panel");
  // The canvas is 667 units high whatever the screen, and its width follows the shape of the
  // screen up to 500. So 414 by 900 gives 414 * 667 / 900 = 307 units, while 1600 by 800 would
  // give 1334 and is held at 500.
  for (const auto& [pixels, units] :
       {std::pair{Vec2{414, 900}, 307}, {{450, 800}, 375}, {{1600, 800}, 500}}) {
    Resize(pixels);
    EXPECT_NEAR(panel.Size().x, units, 0.5);
    EXPECT_EQ(panel.Size().y, 667);
    EXPECT_NEAR(panel.PixelRect().Centre().x, pixels.x / 2, 0.01);
  }
}

TEST_F(LayoutTest, ANodeIsPlacedAnewWhenItsBoxOrItsParentsSizeChanges) {
  Node& panel = Stage().AddChild("Panel").Centre({200, 100});
  Node& side = panel.AddChild("Side").DockRight(40);
  side.Add<Shape>();
  // The draw order holds a placed copy of the node, which has to follow as well. An empty
  // rectangle means that the node is not listed.
  const auto listedRect = [&] {
    for (const PlacedNode& placed : engine().drawOrder().Nodes()) {
      if (placed.node == &side) return placed.PixelRect();
    }
    return Rect();
  };
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Vec2 wider{300, 100};
  const Vec2 aside{-10, 5};
  const Vec2 anotherScreen{414, 900};
  // The changes add up, as nothing is set back between them. At the end the panel is 300 wide, so
  // its right edge is at 150; the side's middle lies half its width of 40 inside that, and 10 more
  // for the move.
  const Change changes[] = {
      {"the parent grows", [&] { panel.SetSize(wider); }},
      {"its box moves", [&] { side.SetPosition(aside); }},
      {"its box turns", [&] { side.SetRotation(30); }},
      {"the screen changes", [&] { Resize(anotherScreen); }},
  };
  StepFrames(1);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const Rect before = side.PixelRect();
    change.make();
    StepFrames(1);
    EXPECT_NE(side.PixelRect(), before);
    EXPECT_EQ(listedRect(), side.PixelRect());
  }
  // On the right edge of the panel.
  EXPECT_NEAR(side.CentreIn(panel).x, 150 - 20 - 10, 0.01);
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenRest) {
  Node& column = Stage().AddChild("Column").Centre({200, 0});
  column.Add<ListLayout>(List{.spacing = 10, .fitsContent = true});
  auto& text = column.AddChild("Words").Add<Text>(TextStyle{.size = 20}, "one");
  text.node().Add<TextHeightFitter>(text);
  Node& grid = column.AddChild("Grid");
  // With fillsWidth the two columns share 200 less the gap of 20, so each is 90 wide with its
  // middle 55 from the centre. The third child is alone in its row and is centred at 0.
  grid.Add<GridLayout>(Grid{.columns = 2,
                            .cellSize = {0, 40},
                            .spacing = {20, 5},
                            .fillsWidth = true,
                            .centresLastRow = true,
                            .fitsContent = true});
  for (const char* name : {"a", "b", "c"}) grid.AddChild(name).Add<Shape>();

  StepFrames();
  // The text is one line of 20, then comes the gap of 10, then two grid rows of 40 with 5 between
  // them.
  EXPECT_EQ(column.Size().y, 20 + 10 + 85);
  EXPECT_NEAR(grid.Find("b")->CentreIn(grid).x, 55, 0.01);
  EXPECT_NEAR(grid.Find("c")->CentreIn(grid).x, 0, 0.01);
  StepFrames();
  EXPECT_TRUE(engine().IsIdle());

  // One row of 40 is left in the grid, while the text grows to two lines, 44.4 high. Both changes
  // have to reach the column within the same frame.
  grid.Find("c")->Destroy();
  text.Set("one\ntwo");
  StepFrames();
  EXPECT_NEAR(column.Size().y, 44.4 + 10 + 40, 0.01);
}

TEST_F(LayoutTest, HiddenPicturesArePreparedWhereTheyWillBeDrawn) {
  Node& panel = Stage().AddChild("Panel").Hide();
  panel.Centre({200, 100}, {0, 50});
  panel.Add<GridLayout>(Grid{.columns = 2, .cellSize = {50, 40}, .spacing = {10, 10}});
  for (const char* name : {"a", "b", "c"}) panel.AddChild(name).Add<Image>(Sprite("icons/home"));
  Node& faded = Stage().AddChild("Faded").Centre({60, 60}, {0, -150}).SetOpacity(0);
  faded.Add<Image>(Sprite("icons/help"));
  Stage().AddChild("Shown").Centre({60, 60}, {0, -250}).Add<Image>(Sprite("icons/back"));
  StepFrames();

  // Writes each picture as its name, transform and size, so that two lists can be compared
  // exactly. Every item must be a sprite, or std::get throws.
  const auto pictures = [](const DrawList& list) {
    std::vector<std::string> seen;
    for (const DrawItem& item : list.items) {
      const Transform& t = item.transform;
      seen.push_back(fmt::format("{} {} {} {} {} {} {} {} {}", std::get<DrawSprite>(item.what).name,
                                 t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y,
                                 item.size.x, item.size.y));
    }
    return seen;
  };
  DrawList soon;
  // The hidden grid needs its places before its pictures can be listed, so this comes before the
  // painting.
  engine().stage().LayOutHidden(Stage());
  engine().drawOrder().PaintHiddenPictures(Stage(), soon);
  panel.Show();
  faded.SetOpacity(1);
  StepFrames();
  DrawList drawn;
  engine().drawOrder().Paint(drawn);

  // What is in view already is left to the frame.
  auto hidden = pictures(drawn);
  // Three in the panel, the faded one and the one in view. The last was added last and is painted
  // last, so it can be taken off the end before comparing.
  ASSERT_EQ(hidden.size(), 5);
  EXPECT_THAT(hidden.back(), testing::StartsWith("icons/back "));
  hidden.pop_back();
  EXPECT_EQ(pictures(soon), hidden);
}

TEST_F(LayoutTest, BestFitShrinksATextAndOwnsUpWhenThatIsNotEnough) {
  auto& text =
      Stage().AddChild("Sign").Centre({120, 30}).Add<Text>(TextStyle{.size = 30, .minSize = 14});
  EXPECT_EQ(text.Set("Да").FittedSize(), 30);
  EXPECT_LT(text.Set("Превосходно").FittedSize(), 30);
  EXPECT_FALSE(text.Overflows());
  // At the smallest size, 14, the word is still too long for the box: the size stops there and the
  // text reports an overflow.
  EXPECT_EQ(text.Set("Достопримечательности").FittedSize(), 14);
  EXPECT_TRUE(Find("Sign")->overflows);
}

TEST(TextLayoutTest, BreaksAtSpacesHyphensAndLineFeeds) {
  const std::string text = "ab cd ef-ghi toolongword\n\nx";
  std::vector<std::string> lines;
  // Each byte counts as one unit of width and a line holds 5. "ab cd" just fits and loses the
  // space after it, "ef-" keeps its hyphen, and the long word stays whole on a line of its own.
  // The lines are offsets into the text.
  for (const TextLine& line : BreakLines(text, 5, [](std::string_view s) { return s.size(); })) {
    lines.push_back(text.substr(line.start, line.end - line.start));
  }
  EXPECT_THAT(lines, ElementsAre("ab cd", "ef-", "ghi", "toolongword", "", "x"));
}

// The marks are red at "b", blue at "c", red again at "d" when the inner one closes, and none
// after it. The spare closing tag and the colour of two digits are no marks and stay in the plain
// text.
TEST(TextLayoutTest, ColourMarksNestAndBrokenOnesStayInTheText) {
  const MarkedText marked =
      ReadColorMarks("a<color=#F00>b<color=blue>c</color>d</color></color><color=#12>");
  EXPECT_EQ(marked.plain, "abcd</color><color=#12>");
  ASSERT_EQ(marked.marks.size(), 4U);
  EXPECT_EQ(marked.marks[2].color, Rgb(0xFF0000));
  EXPECT_FALSE(marked.marks[3].color);
}

}  // namespace
}  // namespace recollect
