// Every screen of every game, with the banner up. A level's texts are set as it goes, so it is
// played anew in each language.

#include "engine/text.h"
#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "games/common/end_view.h"
#include "platform/assets.h"
#include "screens/tour.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

/// More than any level forgives.
constexpr int kManyMistakes = 12;

class GameScreensTest : public Tour, public testing::WithParamInterface<MemoryGames> {
 protected:
  GameScreensTest() : Tour(GetParam()) {}

  void SetUp() override {
    BootToMenu();
    Prefs().SetInt(Record().PP_LAUNCHED, 1);
    // The selector is loaded only later, by JumpTo, so it is built with these records in place and
    // level 30 can be tapped.
    for (int level = 1; level <= kLevels; ++level) {
      Prefs().SetString(Record().PP_LEVEL_PREFIX + std::to_string(level), "1#100");
    }
  }

  // The game's name in front keeps the pictures of different games apart, as in
  // PairsOfCards-selector.
  static std::string Named(std::string_view screen) {
    return fmt::format("{}-{}", MemberName(GetParam()), screen);
  }

  // A failed assertion leaves only this method: the caller's next lines still run, and AtEverySize
  // stops the tour after them.
  void PlayFullestLevel(int mistakes, const std::string& name) {
    constexpr int kLooksBetweenShots = 40;
    JumpTo(MemberName(GetParam()));
    ScrollTo("Level_30_Button");
    Tap("Level_30_Button");
    // Play begins only once the banner is up, so that every look below sees the level with it.
    ASSERT_TRUE(WaitFor("AdBanner"));
    Player player(*this, mistakes);
    int looks = 0;
    // Every look is inspected, but only each fortieth is kept as a picture: look 40 gives number
    // 01, look 80 gives 02.
    player.onLook = [&] {
      inspector.Look();
      if (++looks % kLooksBetweenShots != 0) return;
      inspector.Shoot(ShotName(fmt::format("{}{:02}", name, looks / kLooksBetweenShots)));
    };
    ASSERT_TRUE(player.PlayLevel(GetParam())) << DescribeScreen();
  }
};

TEST_P(GameScreensTest, SelectorTutorialAndDailyIntro) {
  InEveryLanguage([&] {
    JumpTo(MemberName(GetParam()));
    InspectAtEverySize(Named("selector"));
    Tap("PressTutorialButton");
    for (int second = 1; second <= kTutorialSeconds; ++second) {
      Step(0.85);
      // The tutorial plays on between the sizes, so it is inspected as a moving screen and never
      // asked to rest.
      InspectAtEverySize(Named(fmt::format("tutorial{:02}", second)), Stop::Moving);
    }
  });
  // With this flag up the same scene opens on the daily intro, so it is set only after the
  // selector and the tutorial have been visited.
  GameManager::Instance->modoDailyChallengue = true;
  JumpTo(MemberName(GetParam()));
  InspectEveryWay(Named("daily-intro"));
}

TEST_P(GameScreensTest, TheFullestLevelWon) {
  InEveryLanguage([&] {
    // The size is set before the level is opened, so a whole level is played at each width and not
    // just its end resized.
    AtEverySize([&] {
      PlayFullestLevel(0, Named("play"));
      Inspect(Named("won"));
      EXPECT_EQ(ShownScore(), 100);
    });
  });
}

TEST_P(GameScreensTest, TheFullestLevelLost) {
  InEveryLanguage([&] {
    AtEverySize([&] {
      PlayFullestLevel(kManyMistakes, Named("mistakes"));
      Inspect(Named("lost"));
      EXPECT_LT(ShownScore(), 100);
    });
  });
}

// The test framework asks for this list while it registers the tests, before any fixture exists,
// so it must not need a running app.
std::vector<MemoryGames> AllGames() {
  std::vector<MemoryGames> games;
  for (const MemoryGame& entry : GameCatalogue()) games.push_back(entry.Game);
  return games;
}

// Without a prefix a test is called GameScreensTest.TheFullestLevelWon/PairsOfCards, for example.
// The names have to be unique, which they are as long as no game is listed twice.
INSTANTIATE_TEST_SUITE_P(, GameScreensTest, testing::ValuesIn(AllGames()),
                         [](const auto& each) { return MemberName(each.param); });

using EndScreenTest = Tour;

// A level's end draws one of them by chance.
TEST_F(EndScreenTest, EveryVerdict) {
  // A level is played to its end only to have the end view on the screen; its verdict is then
  // replaced again and again.
  OpenLevel(1);
  Play();
  Text& verdict = *FindNode("EndView")->Get<EndView>()->levelCompletedText_;
  for (const std::string& name : host().assets().TextsIn("texts")) {
    // The rows and codes below are views into this string, so it has to outlive the loop over
    // them.
    const std::string table = host().assets().ReadText(name).value_or("");
    for (const std::string_view row : NonEmptyLines(table)) {
      // The code is the row's first column, the part before the first comma.
      const std::string_view code = Split(row, ',').front();
      if (code.find("_levelcompleted_") == std::string_view::npos) continue;
      InEveryLanguage([&] {
        // The text is fetched inside the visit, after the language has changed, or every language
        // would show the same words.
        verdict.Set(Localization::Instance->GetText(code));
        AtEverySize([&] { inspector.Look(); });
      });
    }
  }
}

}  // namespace
}  // namespace recollect
