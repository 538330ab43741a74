// What an opaque screen over the whole canvas hides is left out of the frame, and rests as out of
// sight, while hit tests and the listing still see all of it.
#include "engine/draw_order.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;

constexpr Color kGround{1, 1, 0.9f, 1};
constexpr Color kArrow{0, 0, 1, 1};
constexpr Color kCard{0, 1, 0, 1};
constexpr Color kScreen{0.2f, 0.2f, 0.6f, 1};

/// A menu with an arrow on its ground, and a screen with a card opened over it.
class DrawOrderTest : public EngineTest {
 protected:
  DrawOrderTest() { Build(); }

  void Build() {
    Stage().DestroyChildren();
    Node& menu = Stage().AddChild("Menu").Fill();
    menu.Add<Shape>(kGround);
    menu.AddChild("Arrow").Centre({40, 40}).Add<Shape>(kArrow);
    Node& screen = Stage().AddChild("Screen").Fill();
    cover = &screen.Add<Shape>(kScreen);
    screen.AddChild("Card").Centre({100, 60}, {0, -100}).Add<Shape>(kCard);
    StepFrames(1);
  }

  /// The colours that the frame paints, back to front.
  std::vector<Color> Painted() {
    DrawList list;
    engine().drawOrder().Paint(list);
    std::vector<Color> colors;
    for (const DrawItem& item : list.items) colors.push_back(item.color);
    return colors;
  }

  bool Listed(std::string_view name) {
    const auto& nodes = engine().drawOrder().Nodes();
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const PlacedNode& placed) { return placed.node->name() == name; });
  }

  bool ArrowInSight() { return FindNode("Arrow")->IsInSight(); }

  Shape* cover = nullptr;
};

TEST_F(DrawOrderTest, AnOpaqueScreenOverTheWholeCanvasLeavesOutWhatItHides) {
  EXPECT_THAT(Painted(), ElementsAre(kScreen, kCard));
  EXPECT_TRUE(Listed("Menu"));
  EXPECT_TRUE(Listed("Arrow"));

  // Round corners beyond the canvas leave it covered, and the host is told what lies between them.
  cover->SetCornerRadius(12);
  cover->node().Fill({.top = -12, .bottom = -12});
  StepFrames(1);
  EXPECT_FALSE(ArrowInSight());
  DrawList list;
  engine().drawOrder().Paint(list);
  ASSERT_EQ(list.items.size(), 2);
  const Vec2 size = list.items[0].size;
  EXPECT_EQ(list.items[0].opaque, OpaqueArea::Rounded({0, 0, size.x, size.y}, {12, 12}));
  EXPECT_EQ(list.items[1].opaque, OpaqueArea::Rounded({0, 0, 100, 60}, {0, 0}));
}

TEST_F(DrawOrderTest, AScreenThatLetsSomethingBeneathShowLeavesAllOfIt) {
  struct Case {
    const char* name;
    std::function<void(Shape&)> change;
  };
  const std::vector<Case> cases{
      {"a veil", [](Shape& screen) { screen.SetAlpha(0.6f); }},
      {"a veil by its opacity", [](Shape& screen) { screen.node().SetOpacity(0.6f); }},
      {"round corners", [](Shape& screen) { screen.SetCornerRadius(12); }},
      {"an outline", [](Shape& screen) { screen.SetOutline(4); }},
      {"half filled", [](Shape& screen) { screen.SetFillAmount(0.5f); }},
      {"short of an edge", [](Shape& screen) { screen.node().Fill({.top = 1}); }},
      {"turned", [](Shape& screen) { screen.node().SetRotation(1); }},
      {"clipped by its parent",
       [](Shape& screen) {
         Node& frame =
             screen.node().parent()->AddChild("Frame").Fill({.bottom = 10}).SetClips(true);
         screen.node().MoveTo(frame);
         screen.node().Fill({.bottom = -10});
       }},
      {"beneath the menu's canvas", [this](Shape&) { FindNode("Menu")->Add<Canvas>(1); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    each.change(*cover);
    StepFrames(1);
    const auto painted = Painted();
    EXPECT_THAT(painted, testing::IsSupersetOf({kGround, kArrow}));
    EXPECT_TRUE(ArrowInSight());
    Build();
  }
}

TEST_F(DrawOrderTest, WhatAnOpaqueScreenHidesIsOutOfSightUntilItCloses) {
  engine().drawOrder().Nodes();
  EXPECT_FALSE(ArrowInSight());
  EXPECT_FALSE(FindNode("Menu")->IsInSight());
  EXPECT_TRUE(FindNode("Card")->IsInSight());
  EXPECT_TRUE(cover->node().IsInSight());
  EXPECT_TRUE(Stage().IsInSight());

  // Before the list is built again, as well as after.
  FindNode("Screen")->Hide();
  EXPECT_TRUE(ArrowInSight());
  engine().drawOrder().Nodes();
  EXPECT_TRUE(ArrowInSight());

  FindNode("Screen")->Show();
  engine().drawOrder().Nodes();
  EXPECT_FALSE(ArrowInSight());
  cover->SetAlpha(0.6f);
  engine().drawOrder().Nodes();
  EXPECT_TRUE(ArrowInSight());

  cover->SetAlpha(1);
  engine().drawOrder().Nodes();
  EXPECT_FALSE(ArrowInSight());
  FindNode("Screen")->Destroy();
  EXPECT_TRUE(ArrowInSight());
}

TEST_F(DrawOrderTest, ANodeMadeSinceTheListWasBuiltIsNotHiddenByIt) {
  engine().drawOrder().Nodes();
  ASSERT_FALSE(ArrowInSight());
  // The new node is as likely as not to take the memory of the one that the screen hid.
  const Node* arrow = FindNode("Arrow");
  FindNode("Arrow")->Destroy();
  engine().stage().FreeDestroyedNodes();
  Node& badge = FindNode("Screen")->AddChild("Badge");
  badge.Centre({40, 40}).Add<Shape>(kArrow);
  SCOPED_TRACE(&badge == arrow ? "in the hidden node's memory" : "elsewhere");
  EXPECT_TRUE(badge.IsInSight());
}

}  // namespace
}  // namespace recollect
