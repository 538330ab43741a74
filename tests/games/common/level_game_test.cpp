// The skeleton, seen through pairs of cards.
#include "games/common/level_game.h"

#include <optional>
#include <utility>

#include "games/common/level_button.h"
#include "shell/game_manager.h"
#include "support/game_test.h"
#include "support/players/player.h"

namespace recollect {
namespace {

// Shared ground for the tests of what happens around a level: opening, leaving, ending, the
// tutorial and the daily run.
class SkeletonTest : public GameTest {
 protected:
  SkeletonTest() : GameTest(MemoryGames::PairsOfCards) {}

  // Looked up anew on each call, because a scene change replaces the tree that holds the manager.
  static LevelGame& Manager() { return *TreeTop().FindFirst<LevelGame>(); }

  // Takes a level index from zero, so 9 means level 10. The launched mark is set before the scene
  // opens to keep the tutorial away. Returns with the game's scene open and its daily panel
  // waiting for a choice.
  void StartDailyRun(int levelIndex) {
    BootToMenu();
    Prefs().SetInt("PC_Launched", 1);
    GameManager& shell = *GameManager::Instance;
    shell.modoDailyChallengue = true;
    shell.dailyChallengueNivel = levelIndex;
    shell.juegosDailyChallengue = {MemoryGames::PairsOfCards, MemoryGames::PairsOfCards};
    shell.juegosDailyResultados = {-1, -1, -1, -1};
    shell.DailyChallengeJuegoSig();
    ArriveAt("PairsOfCards");
  }
};

TEST_F(SkeletonTest, AFirstVisitShowsTheTutorialOnceAndTheScoreOutlivesAKill) {
  OpenGame(MemoryGames::PairsOfCards);
  EXPECT_FALSE(CanTap("Level_2_Button"));
  Tap("Level_1_Button");
  // The tutorial now lies over the selector, so the level button is there but out of reach.
  EXPECT_FALSE(CanTap("Level_1_Button"));
  WaitAndTap("StartLevel");
  EXPECT_EQ(Play(1), 88);

  Restart();
  OpenGame(MemoryGames::PairsOfCards);
  // The 88 is read back from storage, since the restart dropped all that was in memory.
  EXPECT_EQ(TextOf("Level_1_Button/Face/Score"), "88/100");
  Tap("Level_2_Button");
  Step(1);
  // One second after the tap the level is already open, so the tutorial did not come a second
  // time.
  EXPECT_EQ(TextOf("Game/Header/Title"), "Level 2");
}

TEST_F(SkeletonTest, TheBackKeyGoesOutOneLayerAtATimeAndNotDuringAFade) {
  OpenLevel(1);
  WaitAndTap("Game/Header/PressTutorialButton");
  // Closes the tutorial only, which leaves the cards within reach.
  Back();
  EXPECT_TRUE(CanTap("Card_0"));
  // This press leaves the level. The next two, at once and a quarter of a second later, fall into
  // the fade and must do nothing, or the selector would be left as well.
  Back();
  Back();
  Step(0.25);
  Back();
  Step(3);
  EXPECT_TRUE(CanTap("Level_1_Button"));
  Back();
  ArriveAt("Menu");
}

TEST_F(SkeletonTest, NothingOfALevelThatWasLeftActsOnTheNext) {
  OpenLevel(1);
  Step(5);
  Back();
  WaitAndTap("Level_1_Button");
  // The first visit lasted 5 seconds and this one 4, so a countdown surviving from the first would
  // run out ahead of the new one and hide the six pictures.
  Step(4);
  EXPECT_EQ(FindAll("Top/Picture").size(), 6U) << "the old countdown must not turn the new cards";
}

TEST_F(SkeletonTest, ARestartUndoesAllThatTheEndingDid) {
  OpenLevel(10);
  Step(1);
  const Rect card = Find("Card_11")->rect;
  Play();
  // At the end the cards have moved to make room: this one's rectangle stops short of where
  // EndView begins.
  EXPECT_LT(Find("Card_11")->rect.Max().y, Find("EndView")->rect.y);
  Tap("PressRestartButton");
  Step(1.4);
  // Back at exactly the rectangle measured before the level was played.
  EXPECT_EQ(Find("Card_11")->rect, card);
  EXPECT_FALSE(Sees("EndView"));
  EXPECT_TRUE(Sees("StatusText"));
}

TEST_F(SkeletonTest, AfterTheLastLevelTheSelectorSurvivesTheTutorial) {
  OpenLevel(kLevels);
  Play();
  Tap("PressNextLevelButton");
  Step(1);
  Tap("PressTutorialButton");
  EXPECT_TRUE(Sees("StartLevel"));
  Back();
  EXPECT_TRUE(CanTap("Level_1_Button"));
  // Winning the last level must not write progress for a level 31.
  EXPECT_EQ(Progress(kLevels + 1), "");
}

TEST_F(SkeletonTest, ALevelButtonShowsItsBestScoreWithABarColouredByItsBand) {
  // The expected colours come from a default instance, so the test checks where the bands begin
  // and not the shades.
  const LevelButtonScript colours;
  const struct {
    // The scores sit on both sides of each border: 32 and 33, 65 and 66. A score of 0 has no bar
    // at all.
    int score;
    std::optional<Color> bar;
  } cases[] = {{0, std::nullopt},          {32, colours.minColor_}, {33, colours.mediumColor_},
               {65, colours.mediumColor_}, {66, colours.maxColor_}, {100, colours.maxColor_}};
  BootToMenu();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Written before the game opens, because the stored progress is read when the levels are
    // loaded. The 1 marks the level as open, the number after # is its score.
    Prefs().SetString(Record().PP_LEVEL_PREFIX + std::to_string(i + 1),
                      fmt::format("1#{}", cases[i].score));
  }
  OpenGame(MemoryGames::PairsOfCards);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string button = fmt::format("Level_{}_Button", i + 1);
    const auto bar = Find(button + "/Face/ScoreBar/Fill");
    // A missing bar becomes an empty optional, so one comparison covers both its absence and its
    // colour.
    EXPECT_EQ(bar ? bar->color : std::nullopt, cases[i].bar) << cases[i].score;
    EXPECT_EQ(TextOf(button + "/Face/Score"),
              cases[i].bar ? fmt::format("{}/100", cases[i].score) : "");
    EXPECT_FALSE(Sees(button + "/Face/Icon"));
  }
  // Six levels were stored as open, so the seventh is the first to show the icon in place of a
  // score.
  EXPECT_TRUE(Sees(fmt::format("Level_{}_Button/Face/Icon", std::size(cases) + 1)));
}

TEST_F(SkeletonTest, WithEveryLevelOpenALockedButtonTakesTaps) {
  BootToMenu();
  // Set before the game opens; no progress is stored, so level 5 would otherwise be locked.
  GameManager::Instance->nivelesDesbloqueados = true;
  Prefs().SetInt("PC_Launched", 1);
  OpenGame(MemoryGames::PairsOfCards);
  Tap("Level_5_Button");
  Step(1);
  EXPECT_EQ(TextOf("Game/Header/Title"), "Level 5");
}

TEST_F(SkeletonTest, TheDailyRunSavesNothingAndTakesItsScoreOnce) {
  StartDailyRun(9);
  EXPECT_FALSE(CanTap("Level_1_Button"));
  Tap("ClickDailyPlay");
  Step(1);
  Back();
  EXPECT_EQ(TextOf("Game/Header/Title"), "Daily challenge");
  EXPECT_EQ(Play(2), 88);
  EXPECT_FALSE(Sees("PressRestartButton") || Sees("PressLevelSelectorButton"));
  // Index 9 is level 10: neither its score nor the opening of level 11 was stored.
  EXPECT_EQ(Progress(10) + " " + Progress(11), "0#0 0#0");

  // Called directly, twice within one frame, as a double press would be. The second call must
  // neither write 88 into the next slot nor move the run on to index 2.
  Manager().PressNextLevelButton();
  Manager().PressNextLevelButton();
  EXPECT_EQ(GameManager::Instance->dailyChallengueGameIndex, 1);
  EXPECT_THAT(GameManager::Instance->juegosDailyResultados, testing::ElementsAre(88, -1, -1, -1));
}

TEST_F(SkeletonTest, TheTutorialCoversTheDailyPanelAndItsStartChoosesTheLevel) {
  StartDailyRun(9);
  Tap("ClickDailyHowTo");
  Step(0.5);
  EXPECT_FALSE(CanTap("ClickDailyPlay") || CanTap("DailyIntro/Header/PressHomeButton"));
  // Has no effect on the tutorial in a daily run, as the tap on its start button just after shows.
  Back();
  Tap("StartLevel");
  Step(2);
  EXPECT_EQ(TextOf("Game/Header/Title"), "Daily challenge");
  // Had the run's own index 9 been used, level 10 would have been dealt with more cards.
  EXPECT_EQ(FindAll("Top/Picture").size(), 6U) << "level 1, the first without a score";
}

TEST_F(SkeletonTest, ALevelThatTheListLacksIsNotOpened) {
  StartDailyRun(kLevels);
  // Announced before the tap that causes it. Index kLevels is one past the last level, hence 31.
  ExpectError("There is no level 31");
  Tap("ClickDailyPlay");
  Step(1);
  // The panel is still in place after the refusal, so the player can get home.
  Tap("DailyIntro/Header/PressHomeButton");
  ArriveAt("Menu");
}

// A game and the kind of ending it has.
struct EndCase {
  MemoryGames game;
  /// The result takes the whole screen, header and all, until a level is begun again.
  bool fillsTheScreen;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << MemberName(c.game); }

class EndOfLevelTest : public GameTest, public testing::WithParamInterface<EndCase> {
 protected:
  /// More than any level forgives.
  static constexpr int kManyMistakes = 12;

  EndOfLevelTest() : GameTest(GetParam().game) {}

  /// The way back and the level's name, each seen or not.
  std::pair<bool, bool> Header() {
    return {CanTap("Game/Header/PressLevelSelectorButton"), Sees("Game/Header/Title")};
  }
};

TEST_P(EndOfLevelTest, APanelTakesTheHeaderAwayUntilTheNextLevelOrARestart) {
  // Way back and title go together: both vanish under a result that fills the screen, both stay
  // where it does not.
  const std::pair<bool, bool> atEnd{!GetParam().fillsTheScreen, !GetParam().fillsTheScreen};
  OpenLevel(1);
  EXPECT_EQ(Play(), 100);
  EXPECT_EQ(Header(), atEnd) << "won";
  // A picture that takes the header's place still says which level it was.
  if (GetParam().fillsTheScreen) {
    EXPECT_EQ(TextOf("Win/LevelLabel/LevelLabelText"), "Level 1");
  }
  Tap("PressNextLevelButton");
  Step(1);
  EXPECT_EQ(Header(), std::pair(true, true));
  EXPECT_EQ(TextOf("Game/Header/Title"), "Level 2");

  EXPECT_LT(Play(kManyMistakes), 100);
  // Only the games with a full-screen result have a view for losing; pairs of cards ends in the
  // same panel either way.
  EXPECT_EQ(Sees("Lose"), GetParam().fillsTheScreen);
  EXPECT_EQ(Header(), atEnd) << "with mistakes";
  if (GetParam().fillsTheScreen) {
    EXPECT_EQ(TextOf("Lose/LevelLabel/LevelLabelText"), "Level 2");
  }
  Tap("PressRestartButton");
  Step(1);
  EXPECT_EQ(Header(), std::pair(true, true));
  EXPECT_EQ(TextOf("Game/Header/Title"), "Level 2");
}

// The way back is pressed at the first look after the last move, before any result panel: the
// selector comes instead of the panel, and meanwhile nothing of the board takes a press.
TEST_P(EndOfLevelTest, TheWayBackAnswersAtOnceWhenALevelEnds) {
  constexpr std::string_view kBack = "Game/Header/PressLevelSelectorButton";
  // A level counts as ended from the moment one of its fades is active or its panel is seen,
  // whichever the game uses.
  const auto ended = [this] {
    return FindNode("Game/FadeToWin")->active() || FindNode("Game/FadeToLose")->active() ||
           Sees("EndView");
  };
  for (const int mistakes : {0, kManyMistakes}) {
    OpenLevel(1);
    bool pressed = false;
    std::vector<std::string> livePieces;
    Player player(*this, mistakes);
    player.onLook = [&] {
      // Looks go on after the press, so the flag keeps the button from being pressed again.
      if (pressed || !ended()) return;
      pressed = true;
      // Collected before the tap, while the ended board is still on the screen.
      for (const SeenNode& seen : Screen()) {
        const bool onBoard = seen.path.find("/CanvasGamePanel/") != std::string::npos ||
                             seen.path.find("/Front/") != std::string::npos;
        if (onBoard && seen.tappable) livePieces.push_back(seen.path);
      }
      Tap(kBack);
    };
    EXPECT_FALSE(player.PlayLevel(GetParam().game)) << "the result never comes";
    EXPECT_TRUE(pressed) << DescribeScreen();
    EXPECT_TRUE(CanTap("Level_1_Button") && !Sees("Win") && !Sees("Lose")) << DescribeScreen();
    if (GetParam().fillsTheScreen) {
      EXPECT_THAT(livePieces, testing::IsEmpty());
    }
    // Returns to the menu, from where the second pass opens its level.
    Back();
    ArriveAt("Menu");
  }
}

// Three games with a full-screen result and one that keeps its header, so both branches are run.
INSTANTIATE_TEST_SUITE_P(Games, EndOfLevelTest,
                         testing::Values(EndCase{MemoryGames::Bomb, true},
                                         EndCase{MemoryGames::BouncingBalls, true},
                                         EndCase{MemoryGames::CookingPizza, true},
                                         EndCase{MemoryGames::PairsOfCards, false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace recollect
