/*
 * Checks the text commands that drive the game from outside. Each test sends lines to RunCommand
 * and compares the JSON answer or the effect on the engine. An answer must come only after the
 * command has taken effect, so the tests look at the result without stepping further.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "engine/button.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "support/harness.h"

namespace recollect {
namespace {

using nlohmann::json;

class DriverTest : public EngineTest {
 protected:
  /// One pixel to the unit.
  DriverTest() : EngineTest({.size = {400, 667}}) {}

  json Ask(std::string_view line) { return json::parse(RunCommand(*this, line)); }
  void Do(std::initializer_list<std::string_view> lines) {
    for (const auto line : lines) EXPECT_EQ(RunCommand(*this, line), R"({"ok":true})") << line;
  }

  Button& AddButton() {
    // Stage coordinates grow upwards and the reported ones downwards, so -20 here is listed as 20.
    Node& node = Stage().AddChild("Go").Place(anchor::kTopLeft, {10, -20}, {100, 50});
    node.Add<Shape>(Rgb(0x102030));
    return node.Add<Button>();
  }
};

TEST_F(DriverTest, ScreenListsWhatIsSeenInDrawingOrder) {
  Node& label = AddButton().node().AddChild("Label").SetOpacity(0.4f);
  label.Add<Text>(TextStyle{.size = 60}, "Да<color=#FF0000FF>леко-далеко</color>");
  Stage().AddChild("Hidden").Hide().Add<Shape>();
  StepFrames();
  // Black at an opacity of 0.4 has an alpha of 0.4 * 255 = 102, or 66 in hex. Markup is left out
  // of the text, and the hidden node out of the list.
  EXPECT_EQ(Ask("screen"), json::parse(R"({"scene": "Stage", "nodes": [
      {"path": "Stage/Go", "rect": [10, 20, 100, 50], "color": "#102030ff", "tappable": true},
      {"path": "Stage/Go/Label", "rect": [10, 20, 100, 50], "color": "#00000066",
       "text": "Далеко-далеко", "overflows": true}]})"));
}

TEST_F(DriverTest, CommandsHaveTakenEffectWhenTheyAreAnswered) {
  Button& button = AddButton();
  std::string heard;
  button.OnTap(button, [&] { heard += "tap "; });
  button.Wheeled.Subscribe(button, [&](float notches) { heard += fmt::format("{} ", notches); });
  // The comma expression adds to the text and then returns true.
  button.HandleBackKey(BackLayer::Scene, [&] { return heard += "back ", true; });
  engine().OnLink.Subscribe(button, [&](const std::string& link) { heard += link; });

  // The press at 20 30 that is let go at 300 300, off the button, is no tap, so "tap " is heard
  // once. Stray blanks, tabs and line ends are accepted.
  Do({"tap 20 30", "down 20 30", "move 300 300", "up", " scroll\t20.5 30 -2\r", "back",
      "link a:b"});
  EXPECT_EQ(heard, "tap -2 back a:b");
  Do({"pause"});
  EXPECT_TRUE(engine().IsPaused());
  Do({"resume"});
  EXPECT_FALSE(engine().IsPaused());

  const auto frame = engine().frame();
  const auto date = host().clock().UnixMilliseconds();
  Do({"step 2", "skip 86400"});
  // Two seconds are 120 frames. The skip moves the date by 86400 seconds more but runs no frames.
  EXPECT_EQ(engine().frame(), frame + 120);
  EXPECT_EQ(host().clock().UnixMilliseconds(), date + 86'402'000);
  Do({"quit"});
  EXPECT_TRUE(engine().HasQuit());
}

TEST_F(DriverTest, ABadCommandIsAnErrorAndChangesNothing) {
  Launch();
  const double time = host().clock().RealSeconds();
  // Ask parses every answer, so even the line with a broken UTF-8 byte and a quote must give valid
  // JSON.
  for (const char* line : {"", "fly", "\xFF\"", "step", "step -1", "step nan", "step 1e99",
                           "step 1s", "skip -5", "skip inf", "tap 1", "tap 1 2 3", "tap x y",
                           "up 1", "link", "shot", "shot /dev/null/x.png", "quit now"}) {
    EXPECT_TRUE(Ask(line).contains("error")) << line;
  }
  EXPECT_EQ(host().clock().RealSeconds(), time);
}

}  // namespace
}  // namespace recollect
