// What each of the eleven games owes the rest of the app: the banner, analytics, the daily goal's
// play time, the daily run, the back key and a window that changes shape.
#include <fmt/ranges.h>

#include <set>

#include "ads/ads_manager.h"
#include "daily/daily_manager.h"
#include "daily/daily_store.h"
#include "engine/text_scan.h"
#include "games/common/game_screen.h"
#include "shell/game_manager.h"
#include "support/game_test.h"
#include "support/screen_checks.h"

namespace recollect {
namespace {

using enum MemoryGames;

// One game and how long its level 1 runs before play time begins to count.
struct GameCase {
  MemoryGames game;
  double secondsBeforePlay;
  /// Where the look comes before play too: the level table's column that holds its seconds.
  std::size_t lookColumn = 0;
};

// The test names are made from this text, so it has to be a valid and unique identifier for each
// game.
void PrintTo(const GameCase& c, std::ostream* out) { *out << MemberName(c.game); }

constexpr auto kCases = std::to_array<GameCase>({
    {PairsOfCards, 0.5, 3},
    {TapColors, 0},
    {ShiningCells, 0},
    {RiskyRoad, 0},
    {CookingPizza, 3},
    {FindTheNew, 0},
    {FacesAndNames, 0},
    {ShoppingList, 0},
    {Bomb, 3},
    {BouncingBalls, 3},
    {RememberFaces, 3, 2},
});

// Both rely on kScreenSizes running from the narrowest shape to the widest.
constexpr Vec2 kNarrow = kScreenSizes.front();
constexpr Vec2 kWide = kScreenSizes.back();

class EveryGameTest : public GameTest, public testing::WithParamInterface<GameCase> {
 protected:
  EveryGameTest() : GameTest(GetParam().game) {}

  static bool WantsBanner() { return AdsManager::Instance->ShouldShowBanner(); }

  // Filters a copy, so the recorded events stay whole for later calls. The space in the prefix
  // keeps out events whose names merely begin alike.
  EventLines CompletedLevels() {
    EventLines events = analytics().events;
    std::erase_if(events, [](const auto& event) { return !event.starts_with("complete_level "); });
    return events;
  }

  /// From the selector; returns in the level's first frame.
  void EnterLevel1() {
    WaitAndTap("Level_1_Button");
    WaitFor("Game");
  }

  void BackToSelector() {
    Back();
    Step(1);
    EXPECT_TRUE(CanTap("PressHomeButton"));
  }

  // Needs an open level, since the table's name comes from the running game. The look is read from
  // the table's second non-empty line, level 1 below the heading, and added to the fixed seconds;
  // a lookColumn of 0 means that there is no look to add.
  double SecondsBeforePlayInLevel1() {
    const GameCase& c = GetParam();
    if (c.lookColumn == 0) return c.secondsBeforePlay;
    const std::string& prefix = TreeTop().FindFirst<LevelGame>()->traits().prefix;
    const auto table = host().assets().ReadText("levels/" + prefix + "_Levels.csv").value_or("");
    const auto look = Split(NonEmptyLines(table).at(1), ',').at(c.lookColumn);
    // std::stod takes no string_view, hence the copy.
    return c.secondsBeforePlay + std::stod(std::string(look));
  }

  Rect BoardRect() { return FindNode("Game")->Find(kContentPath)->PixelRect(); }
};

TEST_P(EveryGameTest, ALevelHasItsBannerUntilItEndsOrIsLeftAndIsReportedOnce) {
  OpenLevel(1);
  EXPECT_TRUE(WantsBanner());
  BackToSelector();
  EXPECT_FALSE(WantsBanner());
  // Time enough for a late report of the abandoned level to show up.
  Step(20);
  EXPECT_THAT(CompletedLevels(), testing::IsEmpty());

  EnterLevel1();
  EXPECT_TRUE(WantsBanner());
  EXPECT_EQ(Play(), 100);
  Step(5);
  EXPECT_FALSE(WantsBanner());
  Tap("PressNextLevelButton");
  Step(1);
  EXPECT_TRUE(WantsBanner());
  // One event after three starts: the level that was left and the one just begun add nothing.
  EXPECT_THAT(CompletedLevels(),
              testing::ElementsAre(testing::HasSubstr(MemberName(GetParam().game))));

  BackToSelector();
  Back();
  ArriveAt("Menu");
}

TEST_P(EveryGameTest, PlayTimeRunsFromTheStartOfPlayToTheEndOrTheLeaving) {
  // Of the five minutes' goal. A stretch that is shorter counts for nothing.
  constexpr double kSecondsPerPercent = 3;
  // Stays this far on either side of one percent: 2.8 seconds of play must give 0 and 3.2 must
  // give 1.
  constexpr double kMargin = 0.2;
  const auto progress = [] { return StoredProgress(Today()); };
  BootToMenu();
  Prefs().SetString(GetDailyGoalTypeFromDateTime(Today()), NameOf(DailyGoalType::Time));
  DailyManager::Instance->ChangeGoal(7);
  // Without this mark the first visit would open the tutorial and upset the timing.
  Prefs().SetInt(Record().PP_LAUNCHED, 1);
  OpenGame(GetParam().game);

  for (const double margin : {-kMargin, kMargin}) {
    EnterLevel1();
    Step(SecondsBeforePlayInLevel1() + kSecondsPerPercent + margin);
    BackToSelector();
    // If the first 2.8 seconds were kept, the second pass would reach 6.0 and could show 2.
    EXPECT_EQ(progress(), margin < 0 ? 0 : 1);
    // Ten seconds in the selector would be worth three percent, so the next check would catch them
    // if they counted.
    Step(10);
  }

  EnterLevel1();
  Play();
  const int atTheEnd = progress();
  EXPECT_GT(atTheEnd, 1);
  // The same for the result panel: the wait and the leaving must add nothing to what the end of
  // play stored.
  Step(10);
  BackToSelector();
  EXPECT_EQ(progress(), atTheEnd);
}

TEST_P(EveryGameTest, TheDailyRunIgnoresTheBackKeyAndTakesTheScoreWithoutSavingIt) {
  BootToMenu();
  Prefs().SetInt(Record().PP_LAUNCHED, 1);
  GameManager& shell = *GameManager::Instance;
  // Builds by hand a run of two games at level index 0, which is level 1. A result of -1 stands
  // for a game not yet played, and the last call opens the first game.
  shell.modoDailyChallengue = true;
  shell.dailyChallengueNivel = 0;
  shell.juegosDailyChallengue = {GetParam().game, PairsOfCards};
  shell.juegosDailyResultados = {-1, -1};
  shell.DailyChallengeJuegoSig();
  ArriveAt(MemberName(GetParam().game));

  Tap(GetParam().game == RememberFaces ? "Level_1_Button" : "ClickDailyPlay");
  Step(0.4);
  // Had the key worked, the level would be gone and Play could not reach 100.
  Back();
  EXPECT_EQ(Play(), 100);
  EXPECT_FALSE(Sees("PressRestartButton") || Sees("PressLevelSelectorButton"));
  Tap("PressNextLevelButton");
  ArriveAt("PairsOfCards");
  EXPECT_THAT(shell.juegosDailyResultados, testing::ElementsAre(100, -1));
  // Still the values of an untouched game: level 1 open without a score, level 2 locked.
  EXPECT_EQ(Progress(1) + " " + Progress(2), "1#0 0#0");
}

TEST_P(EveryGameTest, ALevelFollowsTheWindowAndCanStillBeWon) {
  constexpr int kLevel = 10;
  constexpr int kLooksBetweenResizes = 7;
  Resize(kWide);
  OpenLevel(kLevel);
  // The reference: the board as it comes out when the level is opened in the wide window. The same
  // level opened narrow and then widened has to end up with the same rectangle.
  const Rect dealtWide = BoardRect();
  BackToSelector();
  Back();
  ArriveAt("Menu");

  Resize(kNarrow);
  OpenLevel(kLevel);
  Resize(kWide);
  EXPECT_EQ(BoardRect(), dealtWide);
  Resize(kNarrow);

  ScreenInspector inspector(*this);
  Player player(*this);
  int looks = 0;
  player.onLook = [&] {
    // Resizes at looks 7, 14, 21 and so on, so the window changes at varied moments of the level
    // without doing so at each look.
    if (++looks % kLooksBetweenResizes != 0) return;
    // Narrow comes last, which gives the player back the shape in which the level was being
    // played.
    for (const Vec2 size : {kWide, kNarrow}) {
      Resize(size);
      inspector.Look();
    }
  };
  ASSERT_TRUE(player.PlayLevel(GetParam().game)) << DescribeScreen();
  EXPECT_EQ(ShownScore(), 100);
  EXPECT_THAT(inspector.faults(), testing::IsEmpty());
}

TEST_P(EveryGameTest, NothingThatACoverHidesTakesAPress) {
  // Through the tutorial, a level lost, restarted and won, the next one and the last one, with a
  // look after every frame. While the pointer is held, what it carries may lie over anything.
  constexpr int kLastLevel = 30;
  // A set, because a fault that lasts many frames would otherwise be listed once for each.
  std::set<std::string> faults;
  aroundFrame = [&](const std::function<void()>& runFrame) {
    // The hook wraps the frame, so it has to run it itself; the look comes after, when the frame's
    // changes are in place.
    runFrame();
    if (Holds()) return;
    for (std::string& fault : HiddenControls(*this, MemberName(GetParam().game))) {
      faults.insert(std::move(fault));
    }
  };
  OpenGame(GetParam().game);
  Tap("Level_1_Button");
  // No launched mark is set here, so the tap on level 1 brings the tutorial, and this lets it run
  // with a look at each frame.
  Step(kTutorialSeconds);
  WaitAndTap("StartLevel");
  Play(1);
  Tap("PressRestartButton");
  EXPECT_EQ(Play(), 100);
  Tap("PressNextLevelButton");
  EXPECT_EQ(Play(), 100);
  BackToSelector();
  Back();
  ArriveAt("Menu");
  OpenLevel(kLastLevel);
  EXPECT_EQ(Play(), 100);
  BackToSelector();
  // The hook refers to the local set, so it is taken off before the set goes away.
  aroundFrame = nullptr;
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGameTest, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace recollect
