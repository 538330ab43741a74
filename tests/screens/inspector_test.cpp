// The tour of the screens is worth only what its inspector can find.

#include "engine/pointer_target.h"
#include "engine/scroll_view.h"
#include "engine/shape.h"
#include "support/harness.h"
#include "support/screen_checks.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class InspectorTest : public EngineTest {
 protected:
  // The handler does nothing, but it gives the target a listener for taps, which the pane, the
  // curtain and the panels below do not have. The node is returned so that a test can move it from
  // the centre.
  static Node& AddControl(Node& parent, std::string name) {
    auto& target = parent.AddChild(std::move(name)).Add<PointerTarget>(Catch::Rect);
    target.Tapped.Subscribe(target, [] {});
    return target.node().Centre({60, 60});
  }

  // Each call uses an inspector of its own, so the faults of an earlier call are not counted again
  // when a test asks twice.
  std::set<std::string> Faults() {
    ScreenInspector inspector(*this);
    inspector.Inspect("inspector");
    return inspector.faults();
  }
};

TEST_F(InspectorTest, FindsEachKindOfFault) {
  AddText(Stage(), "Long", type::kBody, "Far too long for its place").node().Centre({30, 20});
  // Angle brackets left in a shown text are reported as a text that is missing.
  AddText(Stage(), "Raw", type::kBody, "<days>").node().Centre({200, 30});
  // The offset of -15 pushes the text past the bottom edge, as the 20 in the next line pushes its
  // control past the right one.
  AddText(Stage(), "Sunk", type::kBody, "Sunk").node().Place(anchor::kBottom, {0, -15}, {90, 30});
  AddControl(Stage(), "Beside").Place(anchor::kRight, {20, 0}, {60, 60});
  AddControl(Stage(), "Above").SetPosition({0, 900});
  AddControl(Stage(), "Under");
  // Under reaches from -30 to 30 and Over from 10 to 70, so they share a corner of 20 by 20. That
  // is already a fault, though the middle of Under stays free.
  AddControl(Stage(), "Over").SetPosition({40, 40});
  AddControl(Stage(), "Veiled").SetPosition({-100, -150});
  // The veil is a mere shape without a pointer target, so its fault reads hidden, where a control
  // on top makes it covered.
  AddShape(Stage(), "Veil", palette::kMain).node().Centre({150, 150}, {-100, -150});
  // A pane that draws only in its corner, and a panel whose label lets presses through beside it.
  AddShape(AddControl(Stage(), "Dead").SetPosition({110, -150}), "Face", palette::kMain);
  Node& pane = Stage().AddChild("Pane").Centre({160, 160}, {110, -150});
  pane.Add<PointerTarget>(Catch::WhileDrawn);
  // The pane reaches 80 from its centre and the corner spans 50 to 80, so nothing is drawn above
  // Dead, which spans -30 to 30. The pane takes the press all the same, which gives Dead a second
  // fault.
  AddShape(pane, "Corner", palette::kMain).node().Centre({30, 30}, {65, 65});
  Node& panel = Stage().AddChild("Panel");
  panel.Add<PointerTarget>(Catch::Drawn);
  // The label is 160 wide on a button of 60, so it sticks out by 50 on either side. It takes no
  // presses itself, and there they fall through to the panel.
  AddShape(AddControl(panel, "Button").SetPosition({0, 250}), "Label", palette::kMain)
      .node()
      .Centre({160, 30})
      .SetTakesPointer(false);

  // The list must match exactly, in any order: a fault too many fails the test as much as one too
  // few.
  EXPECT_THAT(Faults(),
              UnorderedElementsAre(StartsWith("Stage/Long \"Far too long for its place\" is cut"),
                                   StartsWith("Stage/Raw \"<days>\" is missing"),
                                   StartsWith("Stage/Sunk lies above or below the screen"),
                                   StartsWith("Stage/Beside lies beside the screen"),
                                   StartsWith("Stage/Above lies above or below the screen"),
                                   StartsWith("Stage/Under is covered by Stage/Over"),
                                   StartsWith("Stage/Veiled is hidden by Stage/Veil"),
                                   StartsWith("Stage/Dead is covered by Stage/Pane"),
                                   StartsWith("Stage/Dead does not answer: Stage/Pane, which draws "
                                              "nothing there, takes its press"),
                                   StartsWith("Stage/Panel/Button/Label lets a press beside Button "
                                              "through Stage/Panel to nothing")));
}

TEST_F(InspectorTest, ExcusesAControlUnderACoverAnOutlineOrACarriedPiece) {
  AddControl(Stage(), "Curtained").SetPosition({-100, 150});
  Node& curtain = Stage().AddChild("Curtain");
  // This target catches presses wherever the curtain is drawn, which makes it a cover on purpose
  // and not a stray shape like the veil above.
  curtain.Add<PointerTarget>(Catch::Drawn);
  AddShape(curtain, "Half", palette::kMain).node().Centre({150, 150}, {-100, 150});
  AddControl(Stage(), "Ringed").SetPosition({100, 150});
  // The outline of 8 leaves the middle of the ring open, and the control of 60 lies wholly inside
  // it.
  AddShape(Stage(), "Ring", palette::kMain).SetOutline(8).node().Centre({150, 150}, {100, 150});
  AddControl(Stage(), "Carried").SetPosition({0, -150});
  // The piece hides the control completely, with 5 to spare on each side. It is excused for its
  // size: the veil in the first test is the same kind of shape, but 150 wide.
  AddShape(Stage(), "Piece", palette::kMain).node().Centre({70, 70}, {0, -150});
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(InspectorTest, FindsAControlWhereALevelsBannerGoes) {
  Node& game = Stage().AddChild("Game");
  AddShape(game, "Header", palette::kMain).node().DockTop(kHeaderHeight);
  // No banner is shown here, and the control lies 20 above the bottom edge, inside the screen. The
  // fault comes from the level's layout alone.
  AddControl(game, "Low").Place(anchor::kBottom, {0, 20}, {60, 60});
  EXPECT_THAT(Faults(), UnorderedElementsAre(StartsWith("Stage/Game/Low lies under the banner")));
}

TEST_F(InspectorTest, ExcusesWhatIsBehindADialogScrolledAwayOrMoving) {
  AddControl(Stage(), "Behind");
  // It has to be added after Behind and before the list, since later children lie on top.
  AddBackground(Stage(), palette::kScrim);
  Node& column = AddScrollColumn(Stage(), "List", {}).content();
  for (int row = 0; row < 20; ++row) AddControl(column, "Row");
  AddControl(Stage(), "Header").DockTop(kHeaderHeight);
  Node& arriving = AddControl(Stage(), "Arriving").SetPosition({0, -900});
  // The move starts and ends off the screen, so nothing but the movement itself can excuse the
  // control.
  arriving.Get<PointerTarget>()->StartTween().Move(arriving, {0, -800}, 1);
  EXPECT_THAT(Faults(), IsEmpty());

  // The tween is over and the control rests at -800, so now it is reported.
  Step(1);
  EXPECT_THAT(Faults(), UnorderedElementsAre(StartsWith("Stage/Arriving lies above or below")));
}

}  // namespace
}  // namespace recollect
