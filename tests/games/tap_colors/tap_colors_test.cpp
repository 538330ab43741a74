/*
 * Checks the tap colors game by watching the lamps light up and tapping them back. WatchPhase
 * gives the lamps of a phase as indices, which RepeatSequence or a direct tap then uses, so each
 * phase has to be watched before it is answered. Wins, losses and ignored taps are told apart by
 * score, sounds and lit lamps.
 */
#include "foundation/localization.h"
#include "games/tap_colors/panel.h"
#include "support/game_test.h"
#include "support/players/sequence_player.h"

namespace recollect {
namespace {

using testing::ElementsAre;

class TapColorsTest : public GameTest {
 protected:
  TapColorsTest() : GameTest(MemoryGames::TapColors) {}

  std::vector<std::size_t> WatchPhase() { return WatchSequence(player_, "Light"); }
  int Heard(std::string_view sound) { return host().audio().TimesPlayed(sound); }

  /// The pictures of the lamps that are lit.
  std::vector<std::string> Lit() {
    std::vector<std::string> lit;
    for (const SeenNode& light : FindAll("Light")) {
      // A lamp's light stays on the screen when dark, so its alpha decides. The colour is read
      // unchecked, which needs every such node to have one.
      if (light.color->a > 0) lit.push_back(light.sprite);
    }
    return lit;
  }

  // The player keeps working on this fixture, whose GameTest base is already built when this
  // member is initialised.
  Player player_{*this};
};

TEST_F(TapColorsTest, APlayerWhoForgetsNothingWinsEveryLevel) {
  ExpectPlayerWinsEveryLevel();
  EXPECT_EQ(Heard("games/finish"), kLevels);
}

TEST_F(TapColorsTest, EveryPanelFitsEveryScreen) { ExpectTidyScreens({1, 3, 7}); }

TEST_F(TapColorsTest, OneWrongTapEndsTheLevelAndStillUnlocksTheNext) {
  OpenLevel(2);
  EXPECT_EQ(Play(1), 16);  // One tap of six.
  EXPECT_TRUE(Sees("ErrorLight"));
  EXPECT_EQ(Heard("games/wrong"), 1);
  EXPECT_EQ(Progress(3), "1#0");

  Tap("PressRestartButton");
  EXPECT_EQ(Play(), 100);
  EXPECT_FALSE(Sees("ErrorLight"));
}

TEST_F(TapColorsTest, AWrongTapAtTheVeryEndIsALossWhateverTheScore) {
  OpenLevel(6);
  std::vector<std::size_t> shown;
  for (std::size_t phase = 1; phase <= 5; ++phase) {
    const auto longer = WatchPhase();
    ASSERT_EQ(longer.size(), phase);
    // Each phase repeats the one before and adds a lamp. Comparing from longer.begin() needs
    // longer to be no shorter than shown, which the size check above ensures.
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), longer.begin()));
    shown = longer;
    // The wrong tap is set at index 4, which only the fifth phase reaches. That makes 14 right
    // taps of 1 + 2 + 3 + 4 + 5 = 15, or 93.
    RepeatSequence(player_, shown, 4);
  }
  Step(2);
  EXPECT_EQ(ShownScore(), 93);
  EXPECT_EQ(TextOf("EndText"), Localization::Instance->GetText("TC_fail"));
  EXPECT_EQ(Heard("games/game_over"), 1);
  EXPECT_EQ(Heard("games/finish"), 0);
}

TEST_F(TapColorsTest, TapsOutsideThePlayersTurnDoNothing) {
  OpenLevel(1);
  const auto tapAll = [&] {
    for (const SeenNode& lamp : BoardControls(*this)) TapAt(lamp.rect.Centre());
  };
  tapAll();
  EXPECT_EQ(Lit().size(), 4U);
  StepUntil([&] { return Lit().empty(); });
  EXPECT_EQ(Heard("ui/tick"), 4);
  tapAll();
  EXPECT_FALSE(CanTap("PressTutorialButton"));
  EXPECT_EQ(Play(), 100);
  tapAll();
  EXPECT_FALSE(Sees("ErrorLight"));
}

TEST_F(TapColorsTest, ALampGoesDarkWhenTheFingerLiftsUnlessItEndedThePhase) {
  OpenLevel(2);
  const auto lamps = BoardControls(*this);
  // The first phase is a single lamp, so this tap ends it and the lamp stays lit. In the second
  // phase the first tap leaves one to go, and lifting the finger darkens the lamp.
  TapAt(lamps[WatchPhase().at(0)].rect.Centre());
  EXPECT_EQ(Lit().size(), 1U);

  Down(lamps[WatchPhase().at(0)].rect.Centre());
  EXPECT_EQ(Lit().size(), 1U);
  Up();
  EXPECT_EQ(Lit().size(), 0U);
}

TEST_F(TapColorsTest, TheTutorialKeepsThePlaceInTheSequenceAndOpensOverTheResult) {
  OpenLevel(1);
  RepeatSequence(player_, WatchPhase());
  const auto sequence = WatchPhase();
  RepeatSequence(player_, {sequence.at(0)});
  Tap("PressTutorialButton");
  Step(5);
  Back();
  RepeatSequence(player_, {sequence.at(1)});
  Step(2);
  Tap("PressTutorialButton");
  Back();
  EXPECT_EQ(ShownScore(), 100);
}

TEST_F(TapColorsTest, AnUnknownPanelModeIsChasedAsThePanelOfFour) {
  BootToMenu();
  AddColorPanel(Stage(), static_cast<TC_PanelModes>(5)).Discoteque(0.2f);
  std::vector<std::string> chase;
  StepUntil([&] {
    const std::string lit = Lit().at(0);
    // Only changes are recorded, as a lamp stays lit over several frames. The fifth entry shows
    // the chase starting again at the first lamp.
    if (chase.empty() || chase.back() != lit) chase.push_back(lit);
    return chase.size() == 5;
  });
  EXPECT_THAT(chase,
              ElementsAre("tap_colors/yellow_lit", "tap_colors/red_lit", "tap_colors/blue_lit",
                          "tap_colors/green_lit", "tap_colors/yellow_lit"));
}

}  // namespace
}  // namespace recollect
