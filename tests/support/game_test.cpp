/*
 * Opens levels of one game, lets a scripted player finish them and checks the stored progress or
 * the look of the screens. OpenLevel prepares the stored flags on the menu, before the game's
 * scene loads. The two Expect methods are whole tests in themselves and stop at the first level
 * that goes wrong.
 */
#include "support/game_test.h"

#include <fmt/core.h>

#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "support/screen_checks.h"

namespace recollect {
namespace {

constexpr double kFadeSeconds = 0.4;
constexpr int kLooksBetweenShots = 20;

}  // namespace

// The game must be in the catalogue, as the result of the search is used unchecked. The entry is
// returned by value because the catalogue may be local.
MemoryGame GameTest::Record() const {
  const auto catalogue = GameCatalogue();
  return *std::find_if(catalogue.begin(), catalogue.end(),
                       [this](const MemoryGame& entry) { return entry.Game == game_; });
}

std::string GameTest::Progress(int level) const {
  return Prefs().GetString(Record().PP_LEVEL_PREFIX + std::to_string(level));
}

void GameTest::OpenLevel(int level) {
  // A first launch clears the tutorial flags.
  BootToMenu();
  Prefs().SetInt(Record().PP_LAUNCHED, 1);
  // A level that is already open, such as "1#85", keeps its score; any other is stored as open
  // with 0.
  if (!Progress(level).starts_with('1')) {
    Prefs().SetString(Record().PP_LEVEL_PREFIX + std::to_string(level), "1#0");
  }
  OpenGame(game_);
  const std::string button = fmt::format("Level_{}_Button", level);
  ScrollTo(button);
  Tap(button);
  Step(kFadeSeconds);
}

int GameTest::Play(int mistakes) {
  // A lost level is recorded as a failure, but the score is still read and returned.
  EXPECT_TRUE(Player(*this, mistakes).PlayLevel(game_)) << DescribeScreen();
  return ShownScore();
}

int GameTest::ShownScore() {
  // "85/100" gives 85. Text that does not start with a number gives -1, which no check mistakes
  // for a score.
  return ParseInt(Split(TextOf("EndView/Score"), '/').front()).value_or(-1);
}

void GameTest::ExpectPlayerWinsEveryLevel() {
  OpenGame(game_);
  Tap("Level_1_Button");
  WaitAndTap("StartLevel");
  for (int level = 1; level <= kLevels; ++level) {
    ASSERT_EQ(Play(), 100) << "level " << level;
    ASSERT_EQ(Progress(level), "1#100");
    // After level 30 the same button leads back to the level selector, which the last line waits
    // for.
    Tap("PressNextLevelButton");
  }
  WaitFor("LevelSelector");
}

void GameTest::ExpectTidyScreens(const std::vector<int>& levels) {
  constexpr std::array kLanguages{Language::Russian, Language::English, Language::German};
  ScreenInspector inspector(*this);
  BootToMenu();
  // Sizes and languages are paired by index, so there must be at least as many languages as sizes.
  for (std::size_t i = 0; i < kScreenSizes.size(); ++i) {
    Resize(kScreenSizes[i]);
    Localization::Instance->SetLanguage(kLanguages[i]);
    const std::string name = fmt::format("{}-{}", MemberName(game_), kScreenSizes[i].x);

    OpenGame(game_);
    inspector.Inspect(name + "-selector");
    Tap("PressTutorialButton");
    for (int second = 1; second <= kTutorialSeconds; ++second) {
      Step(1);
      inspector.Look();
      // Every second is inspected but only even ones are shot: 14 seconds give 7 pictures.
      if (second % 2 == 0) inspector.Shoot(fmt::format("{}-tutorial-{:02}", name, second));
    }
    Back();
    Back();
    ArriveAt("Menu");

    for (const int level : levels) {
      OpenLevel(level);
      Player player(*this);
      int looks = 0;
      player.onLook = [&] {
        inspector.Look();
        // Looks 20 and 40 become shots 001 and 002; the looks between are only inspected.
        if (++looks % kLooksBetweenShots != 0) return;
        inspector.Shoot(
            fmt::format("{}-level{:02}-{:03}", name, level, looks / kLooksBetweenShots));
      };
      ASSERT_TRUE(player.PlayLevel(game_)) << name << " level " << level << DescribeScreen();
      inspector.Shoot(fmt::format("{}-level{:02}-end", name, level));
      Back();
      Step(kFadeSeconds);
      Back();
      ArriveAt("Menu");
    }
  }
  // Checked once at the end, so that one run reports the faults of all sizes and levels together.
  EXPECT_THAT(inspector.faults(), testing::IsEmpty());
}

}  // namespace recollect
