#include "engine/button.h"
#include "engine/list_layout.h"
#include "engine/scroll_view.h"
#include "engine/shape.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using HeadlessTest = EngineTest;

TEST_F(HeadlessTest, ARestartKeepsOnlyWhatWasSavedAndTheDate) {
  Stage().AddChild("Left").Add<Shape>();
  Prefs().SetInt("saved", 1);
  Prefs().Save();
  Prefs().SetInt("unsaved", 1);
  Skip(3600);
  const auto date = host().clock().UnixMilliseconds();
  Restart();
  EXPECT_EQ(host().clock().UnixMilliseconds(), date);
  // Time since launch starts again at 0, while the date keeps the skipped hour.
  EXPECT_EQ(host().clock().RealSeconds(), 0);
  EXPECT_TRUE(Prefs().HasKey("saved"));
  EXPECT_FALSE(Prefs().HasKey("unsaved"));
  EXPECT_FALSE(Sees("Left"));
}

TEST_F(HeadlessTest, TheClockFollowsSummerTime) {
  SetTimeZone("Europe/Madrid");
  // One second before Madrid's clocks go from 2:00 to 3:00, so the offset grows within that
  // second.
  SetNow("2026-03-29T01:59:59");
  const auto now = host().clock().UnixMilliseconds() / 1000;
  EXPECT_EQ(host().clock().UtcOffsetAt(now), 3600);
  EXPECT_EQ(host().clock().UtcOffsetAt(now + 1), 7200);
}

TEST_F(HeadlessTest, OnlyWebAddressesAreOpened) {
  for (const char* url :
       {"file:///etc/passwd", "--help", "https://a\nb", "", "HTTPS://example.org"}) {
    host().device().OpenUrl(url);
  }
  EXPECT_THAT(host().device().openedUrls, ElementsAre("HTTPS://example.org"));
}

TEST_F(HeadlessTest, AssetNamesAreNeverPaths) {
  BundledAssets& assets = host().assets();
  assets.AddText("notes/b.txt", "b");
  assets.AddText("notes/a.txt", "a");
  assets.AddText("notes/deeper/c.txt", "c");
  assets.AddText("notes2/d.txt", "d");
  // Names come sorted, without those of subfolders or of notes2, which merely starts alike.
  EXPECT_THAT(assets.TextsIn("notes"), ElementsAre("notes/a.txt", "notes/b.txt"));
  EXPECT_FALSE(assets.ReadText("../CMakeCache.txt"));
  EXPECT_FALSE(assets.ReadSound("ui/../ui/click"));
}

TEST_F(HeadlessTest, APlayerMustScrollToWhatIsOutOfView) {
  Node& view = Stage().AddChild("View");
  Node& content = view.AddChild("Content").DockTop(0);
  content.Add<ListLayout>(List{.fitsContent = true});
  view.Add<ScrollView>(content);
  for (int i = 0; i < 40; ++i) {
    content.AddChild(fmt::format("Row_{}", i))
        .SetHeight(100)
        .Add<Button>()
        .Tapped.Subscribe(view, [] {});
  }
  StepFrames();
  // Part of a node's name must not match.
  EXPECT_FALSE(CanTap("ow_0"));
  // The order matters: each row is out of view when its turn comes, Row_0 because the list was
  // just scrolled to Row_39.
  for (const char* row : {"Row_20", "Content/Row_39", "Row_0"}) {
    EXPECT_FALSE(TryTap(row));
    ScrollTo(row);
    Tap(row);
  }
}

}  // namespace
}  // namespace recollect
