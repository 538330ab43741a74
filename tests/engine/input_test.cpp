// Where the pointer and the back key go.
#include <array>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/draw_order.h"
#include "engine/pointer_target.h"
#include "engine/scroll_view.h"
#include "engine/shape.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;

// Feeds pointer, focus and back-key input to the engine and checks which nodes hear it, and in
// what order. Targets made by AddTarget write a line such as "a down" to the log in Heard for the
// signals they listen to. Take hands that log over and empties it, so an expectation covers what
// came since the last Take. Heard stands before EngineTest among the bases, so the log is
// destroyed after the engine whose callbacks write to it. Some tests ask CanTap or the draw order
// instead of reading the log.
struct Heard {
  std::vector<std::string> heard;
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

class InputTest : public Heard, public EngineTest {
 protected:
  // The target is 100 by 100 units around the position. DragBegan gets a listener on request: the
  // scrolling test leaves it out and expects the drag to move the list instead.
  PointerTarget& AddTarget(Node& parent, const std::string& name, Vec2 position,
                           bool drags = false) {
    auto& target =
        parent.AddChild(name).Centre({100, 100}, position).Add<PointerTarget>(Catch::Rect);
    const auto listen = [&](Signal<>& signal, const std::string& what) {
      // The line is put together once and held by value, since name and what are references that
      // do not last as long as the subscription.
      signal.Subscribe(target, [this, line = name + " " + what] { heard.push_back(line); });
    };
    listen(target.Pressed, "down");
    listen(target.Released, "up");
    listen(target.Tapped, "tap");
    listen(target.Entered, "enter");
    listen(target.Exited, "exit");
    listen(target.Cancelled, "cancel");
    if (drags) listen(target.DragBegan, "drag");
    listen(target.DragEnded, "drop");
    return target;
  }
};

// The targets span -130 to -30 and 30 to 130. A press belongs to the target where it began: let go
// over "b", it still ends with "a up" and "a drop", and neither target reports a tap.
TEST_F(InputTest, ADragEndsWhereItBeganAndBeforeTheExit) {
  AddTarget(Stage(), "a", {-80, 0}, true);
  AddTarget(Stage(), "b", {80, 0});
  Down(CentreOf("a"));
  // A move of 3 is too short to begin a drag, so the log holds no "a drag" yet.
  Move(CentreOf("a") + Vec2{3, 0});
  EXPECT_THAT(Take(), ElementsAre("a enter", "a down"));
  Move(CentreOf("b"));
  Up();
  Move({1, 1});
  EXPECT_THAT(Take(), ElementsAre("a drag", "a exit", "b enter", "a up", "a drop", "b exit"));
}

TEST_F(InputTest, LosingFocusOrTheNodeCancelsAPress) {
  Node& node = AddTarget(Stage(), "a", {0, 0}).node();
  const Vec2 centre = CentreOf("a");
  Down(centre);
  Send({HostEvent::Kind::FocusLost});
  Send({HostEvent::Kind::FocusGained});
  // By now the press has been cancelled, so this release must find nothing to finish, even though
  // the focus is back.
  Up();
  EXPECT_THAT(Take(), testing::AllOf(testing::Contains("a cancel"),
                                     testing::Not(testing::Contains("a tap"))));
  Down(centre);
  // Hiding the node in mid-press cancels too, and the release that follows must not reach it even
  // as a plain "up".
  node.Hide();
  Up();
  EXPECT_THAT(Take(), testing::AllOf(testing::Contains("a cancel"),
                                     testing::Not(testing::Contains("a up"))));
}

TEST_F(InputTest, TheTopmostThingTakesThePointer) {
  Node& raised = AddTarget(Stage(), "raised", {0, 0}).node();
  AddTarget(Stage(), "later", {0, 0});
  EXPECT_TRUE(CanTap("later") && !CanTap("raised"));
  // Among siblings the later one lies on top; a canvas of order 1 lifts the earlier one above it.
  raised.Add<Canvas>(1);
  EXPECT_TRUE(CanTap("raised") && !CanTap("later"));
  // A target that is not interactable still covers what lies beneath. It takes
  // SetTakesPointer(false) to let the pointer through.
  raised.Get<PointerTarget>()->SetInteractable(false);
  EXPECT_TRUE(!CanTap("raised") && !CanTap("later"));
  raised.SetTakesPointer(false);
  EXPECT_TRUE(CanTap("later"));
}

// A cover that draws one half, still see-through, over one target, and has a labelled control.
TEST_F(InputTest, ACoverTakesEveryPressOverWhatItDrawsUntilItIsHidden) {
  AddTarget(Stage(), "hidden", {-80, 0});
  AddTarget(Stage(), "open", {80, 0});
  Node& cover = Stage().AddChild("Curtain");
  cover.Add<PointerTarget>(Catch::Drawn);
  // This spans -140 to -20 across, so it covers all of "hidden" (-130 to -30) and stops short of
  // "open", which starts at 30.
  cover.AddChild("Half").Centre({120, 120}, {-80, 0}).SetOpacity(0.1f).Add<Shape>(Color{});
  AddTarget(cover, "own", {0, -150}).node().AddChild("Label").Add<Shape>(Color{});
  EXPECT_TRUE(!CanTap("hidden") && CanTap("open") && CanTap("own"));

  TapAt(CentreOf("hidden"));
  Down(CentreOf("hidden"));
  // The press began on the cover, so hiding the cover before the release must not hand the rest of
  // that press to the target beneath.
  cover.Hide();
  Up();
  EXPECT_THAT(Take(), testing::AllOf(testing::Not(testing::Contains("hidden down")),
                                     testing::Not(testing::Contains("hidden tap"))));
  TapAt(CentreOf("hidden"));
  EXPECT_THAT(Take(), testing::Contains("hidden tap"));
}

// Over a control, a target with a small picture in its corner, clear and then faintly drawn. What
// it catches follows its way of catching alone: nobody listens to the one that catches whole, and
// somebody to one that catches while drawn.
TEST_F(InputTest, EachWayOfCatchingCatchesItsOwnPartOfTheRectangle) {
  struct Case {
    Catch catches;
    bool listened;
    /// At its middle and on its picture, clear and drawn.
    std::array<bool, 2> clear;
    std::array<bool, 2> drawn;
  };
  for (const Case& c : {Case{Catch::WhileDrawn, true, {false, false}, {true, true}},
                        Case{Catch::Rect, false, {true, true}, {true, true}},
                        Case{Catch::Drawn, false, {false, false}, {false, true}},
                        Case{Catch::Whole, false, {true, true}, {true, true}}}) {
    SCOPED_TRACE(static_cast<int>(c.catches));
    Stage().DestroyChildren();
    AddTarget(Stage(), "beneath", {0, 0});
    Node& over = Stage().AddChild("Over").Centre({100, 100}).SetOpacity(0);
    PointerTarget& target = over.Add<PointerTarget>(c.catches);
    if (c.listened) target.Tapped.Subscribe(target, [] {});
    // The picture reaches from 15 to 45 units off the middle in both directions. The middle is
    // therefore off the picture, and the two points tell Drawn from the ways that catch the whole
    // rectangle.
    over.AddChild("Picture").Centre({30, 30}, {30, 30}).Add<Shape>(Color{});
    const auto caught = [&] {
      DrawOrder& order = engine().drawOrder();
      return std::array{order.HitTest(CentreOf("Over")) == &target,
                        order.HitTest(CentreOf("Picture")) == &target};
    };
    EXPECT_EQ(caught(), c.clear);
    over.SetOpacity(0.1f);
    EXPECT_EQ(caught(), c.drawn);
  }
}

// A label twice as wide as its button reaches over a target that the cover hides.
TEST_F(InputTest, AllThatACoversControlDrawsKeepsThePressInTheCover) {
  AddTarget(Stage(), "hidden", {-130, 0});
  Node& cover = Stage().AddChild("Panel");
  cover.Add<PointerTarget>(Catch::Drawn);
  Node& button = AddTarget(cover, "button", {0, 0}).node();
  // The label spans -150 to 150, the button itself -50 to 50. A tap at -130 lands on the label
  // outside the button: the cover keeps it, and neither target logs a line.
  button.AddChild("Label").Centre({300, 40}).Add<Shape>(Color{});
  TapAt(CentreOf("hidden"));
  // Its middle lies on the label too.
  TapAt(CentreOf("button"));
  EXPECT_THAT(Take(),
              ElementsAre("button enter", "button down", "button up", "button tap", "button exit"));
}

TEST_F(InputTest, ADragOnAButtonScrollsItsListInsteadOfTapping) {
  Node& view = Stage().AddChild("View").Centre({200, 300});
  // The content is 900 high in a view of 300. The middle of "near" lies 200 below the top of the
  // content and that of "far" 830 below it, out of view until the list is scrolled.
  Node& content = view.AddChild("Content").DockTop(900);
  auto& scroll = view.Add<ScrollView>(content);
  AddTarget(content, "near", {0, 250});
  AddTarget(content, "far", {0, -380});
  EXPECT_FALSE(Sees("far"));

  Drag(CentreOf("near"), CentreOf("near") - Vec2{0, 150});
  EXPECT_THAT(Take(), testing::Not(testing::Contains("near tap")));
  // Read before any more time passes, so that the glide after letting go shows as a further fall
  // towards 0, the end of the list.
  const float letGoAt = scroll.NormalizedPosition();
  Step(4);
  EXPECT_LT(scroll.NormalizedPosition(), letGoAt) << "it glides on";
  EXPECT_TRUE(engine().IsIdle()) << "and comes to rest";

  Scroll(CentreOf("View"), 100);
  EXPECT_EQ(scroll.NormalizedPosition(), 0);
  EXPECT_TRUE(CanTap("far"));
}

// The layer decides who is asked first, not the order of adding: popup, then overlay, then scene.
// A handler that returns false passes the key on, one that returns true stops it, and a hidden
// owner is not asked.
TEST_F(InputTest, TheBackKeyGoesToTheFirstThatActs) {
  const auto add = [this](const std::string& name, BackLayer layer, bool acts) -> Node& {
    auto& owner = Stage().AddChild(name).Add<Component>();
    owner.HandleBackKey(layer, [this, name, acts] {
      heard.push_back(name);
      return acts;
    });
    return owner.node();
  };
  add("popup", BackLayer::Popup, false);
  add("scene", BackLayer::Scene, true);
  Node& overlay = add("overlay", BackLayer::Overlay, true);
  Back();
  overlay.Hide();
  Back();
  EXPECT_THAT(Take(), ElementsAre("popup", "overlay", "popup", "scene"));
}

}  // namespace
}  // namespace recollect
