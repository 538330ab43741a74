/*
 * Checks small helpers of the shell on a bare stage: the drag threshold, texts that highlight,
 * pick or translate themselves, and the loading spinner. Each test adds the component to a node,
 * steps the engine so that it can act, and reads the result from the node or the input.
 */
#include "foundation/localization.h"
#include "shell/animation_functions.h"
#include "shell/drag_threshold.h"
#include "shell/text_variants.h"
#include "support/harness.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

using ShellHelpersTest = EngineTest;

TEST_F(ShellHelpersTest, TheDragThresholdFollowsTheDensityAndRoundsHalvesToEven) {
  auto& threshold = Stage().Add<AdaptingEventSystemDragThreshold>();
  // Without an event system the call must only warn; the real one is assigned below.
  threshold.UpdatePixelDrag(420);
  EXPECT_TRUE(Logged(LogLevel::Warning, "there is no event system assigned"));

  threshold.eventSystem = &engine().input();
  // The pairs fit 0.08 pixels per dot: 420 gives 33.6 and so 34, 160 gives 12.8 and so 13. 156.25
  // gives exactly 12.5, which goes to the even 12, not up to 13.
  for (const auto& [dpi, pixels] : {std::pair{420.0f, 34}, {160, 13}, {156.25f, 12}, {0, 0}}) {
    threshold.UpdatePixelDrag(dpi);
    EXPECT_EQ(engine().input().dragThreshold(), pixels) << dpi;
  }
}

TEST_F(ShellHelpersTest, TextVariantsHighlightPickAndFollowTheLanguage) {
  host().assets().AddText("t.csv",
                          "Code,English,Spanish\na,x <c1>y</c1>,z\nb,one,uno\nc,two,dos\n");
  Stage().Add<Localization>().textsResources = {"t.csv"};
  Text& highlighted = AddText(Stage(), "Highlighted", type::kBody);
  highlighted.node().Add<SetTextColorChange>("a", Rgb(0x0A80FF));
  AddText(Stage(), "Random", type::kBody)
      .node()
      .Add<RandomSetText>(std::vector<std::string>{"b", "c"});
  StepFrames();
  // The tag c1 becomes the given colour, with full opacity added as the last FF.
  EXPECT_EQ(highlighted.text(), "x <color=#0A80FFFF>y</color>");

  const std::string picked = TextOf("Random");
  EXPECT_THAT(picked, testing::AnyOf("one", "two"));
  Localization::Instance->NextLanguage();
  // The change of language must translate the text already picked and not draw again, so one can
  // only become uno.
  EXPECT_EQ(TextOf("Random"), picked == "one" ? "uno" : "dos");
}

TEST_F(ShellHelpersTest, ASpinnerTurnsOnGameTime) {
  Node& spinner = Stage().AddChild("Spinner").Add<LoadingRotate>().node();
  Step(0.5);
  Pause();
  Step(1);
  // Half a second turns it by 250 degrees. The paused second would have added another 500.
  EXPECT_NEAR(spinner.box().rotation, 250, 1);
}

}  // namespace
}  // namespace recollect
