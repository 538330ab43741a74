/*
 * Tests the pairs game, first its rules for score, dealing and cell size, then whole plays on a
 * simulated screen. The play tests rely on the cards lying face up for a while before the turn,
 * when their pictures can be read, and on the tutorial button becoming available once the turn
 * begins. Time passes only when a test steps it, so clock readings can be stated exactly.
 */
#include <map>
#include <set>

#include "engine/random.h"
#include "games/common/aspect_factor.h"
#include "games/pairs_of_cards/rules.h"
#include "support/game_test.h"

namespace recollect {
namespace {

PC_Level LevelOf(int cards, int minTime) {
  PC_Level level;
  level.cardAmount_ = cards;
  level.minTime_ = minTime;
  return level;
}

TEST(PairsRulesTest, TheScoreFallsWithErrorsAndTimeButNeverBelow75) {
  struct Case {
    int cards, minTime, errors;
    float seconds;
    int score;
  };
  // No error within the minimum time costs nothing, and the last case, far beyond both limits,
  // stops at the floor of 75.
  for (const Case& c : std::vector<Case>{
           {12, 60, 0, 60, 100}, {12, 60, 2, 75, 84}, {8, 40, 1, 45, 89}, {12, 60, 99, 999, 75}}) {
    EXPECT_EQ(PairsScore(LevelOf(c.cards, c.minTime), c.errors, c.seconds, 4), c.score);
  }
}

TEST(PairsRulesTest, APairSharesOnePictureThatNoOtherPairHas) {
  std::vector<std::vector<Sprite>> families(kFamilyCount);
  for (int family = 0; family < kFamilyCount; ++family) {
    // A name begins with the digit of its family, which front() reads back below; this works for
    // up to ten families. Twelve pictures are just enough for the twelve pairs of a board of 24
    // that draws on one family.
    for (int i = 0; i < 12; ++i) families[family].emplace_back(fmt::format("{}/{}", family, i));
  }
  Random random(7);
  for (const PC_Families family : {PC_Families::Flores, PC_Families::Random}) {
    PC_Level level = LevelOf(24, 100);
    level.family_ = family;
    // Gathered over all ten boards, since chance may leave a family out of a single one.
    std::set<char> familiesSeen;
    for (int board = 0; board < 10; ++board) {
      std::map<int, std::set<std::string>> picturesOfPair;
      std::set<std::string> pictures;
      for (const PC_DealtCard& card : DealPairs(level, families, random)) {
        picturesOfPair[card.imageIndex].insert(card.picture.name());
        pictures.insert(card.picture.name());
        familiesSeen.insert(card.picture.name().front());
      }
      EXPECT_EQ(picturesOfPair.size(), 12U);
      for (const auto& [pair, shown] : picturesOfPair) EXPECT_EQ(shown.size(), 1U) << pair;
      // With one picture inside each pair, twelve in all means that no two pairs share one.
      EXPECT_EQ(pictures.size(), 12U) << "one picture to a pair";
    }
    EXPECT_EQ(familiesSeen.size(), family == PC_Families::Random ? 8U : 1U);
  }
}

TEST(PairsRulesTest, CellsGrowWithTheScreenInWholeUnits) {
  const PC_BoardLayout phone = PC_CellResizer::ComputeCellSize(12, AspectFactor(0.5625f));
  EXPECT_EQ(phone.cellSize, 87);
  EXPECT_EQ(phone.spacing, (Vec2{10, 20}));
  EXPECT_EQ(PC_CellResizer::ComputeCellSize(12, AspectFactor(1.2f)).cellSize, 120);
  // Ten cards have no layout, which shows as a cell size of 0.
  EXPECT_EQ(PC_CellResizer::ComputeCellSize(10, 1).cellSize, 0);
}

class PairsTest : public GameTest {
 protected:
  PairsTest() : GameTest(MemoryGames::PairsOfCards) {}

  /// Watches the board, and returns two cards that are no pair.
  std::pair<std::string, std::string> FindWrongPair() {
    // The pictures have to be read now, while the cards are face up; the waits further down let
    // the turn begin before the caller taps.
    Step(1.5);
    const auto screen = Screen();
    const auto pictureOf = [&](const std::string& card) {
      return Player::SpriteOf(screen, *Find(card), "pairs_of_cards/");
    };
    // A picture belongs to one pair only, so if Card_1 matches Card_0, Card_2 cannot.
    const std::string other = pictureOf("Card_0") == pictureOf("Card_1") ? "Card_2" : "Card_1";
    WaitFor("Game/Header/PressTutorialButton");
    Step(0.3);
    return {"Card_0", other};
  }

  // The picture node is found only on a card that is face up, so counting pictures counts those
  // cards.
  std::size_t FaceUpCards() { return FindAll("Top/Picture").size(); }
};

TEST_F(PairsTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(PairsTest, EveryBoardFitsEveryScreen) { ExpectTidyScreens({1, 4, 10, 14, 18, 22, 30}); }

TEST_F(PairsTest, WrongPairsCostPoints) {
  OpenLevel(10);
  EXPECT_EQ(Play(2), 88);
}

TEST_F(PairsTest, AWrongPairBlocksAThirdCardAndTurnsBackEvenBehindTheTutorial) {
  OpenLevel(1);
  const auto [first, second] = FindWrongPair();
  Tap(first);
  Tap(second);
  // Card_5 is never part of the wrong pair, which is Card_0 with Card_1 or Card_2. The tap falls
  // while both are still up and must be ignored.
  Tap("Card_5");
  Step(0.2);
  EXPECT_EQ(FaceUpCards(), 2U);

  Tap("PressTutorialButton");
  // Long enough for the pair to turn back behind the tutorial. The tap on Card_5 afterwards shows
  // that the block is lifted too.
  Step(2);
  Tap("PressCloseTutorialButton");
  EXPECT_EQ(FaceUpCards(), 0U);
  Tap("Card_5");
  Step(0.3);
  EXPECT_EQ(FaceUpCards(), 1U);
}

TEST_F(PairsTest, TheClockStandsStillWhileTheTutorialIsOpen) {
  OpenLevel(1);
  WaitFor("Game/Header/PressTutorialButton");
  Step(9.2);
  Tap("PressTutorialButton");
  Step(30);
  Back();
  EXPECT_EQ(TextOf("StatusText"), "00:09");
  // 9.2 + 66 = 75.2 seconds, which reads 01:15; the 30 seconds under the tutorial are left out.
  Step(66);
  EXPECT_EQ(TextOf("StatusText"), "01:15");
}

TEST_F(PairsTest, TheClockWakesTheScreenOnlyForItsSeconds) {
  OpenLevel(1);
  WaitFor("Game/Header/PressTutorialButton");
  Step(2.5);
  const auto secondsShown = [this] {
    const std::string shown = TextOf("StatusText");
    // Turns minutes and seconds into seconds: "01:15" gives 1 * 60 + 15 = 75.
    return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3));
  };
  const int before = secondsShown();
  // A frame for each second, maybe one just before it, and the one after it; not 60 a second.
  EXPECT_LE(Rest(10), 10 * 3 + 10);
  // The clock must still have moved on, or a frozen one would pass the limit on frames.
  EXPECT_EQ(secondsShown(), before + 10);
}

TEST_F(PairsTest, TheTutorialIsRefusedBetweenRounds) {
  OpenLevel(1);
  Player player(*this);
  int banners = 0;
  player.onLook = [&] {
    if (!Sees("RoundBanner")) return;
    // Counts looks rather than banners, so one banner may count more than once. The total only
    // proves that the check on the button ran at all.
    ++banners;
    EXPECT_FALSE(CanTap("PressTutorialButton"));
  };
  EXPECT_TRUE(player.PlayLevel(MemoryGames::PairsOfCards));
  EXPECT_GT(banners, 0);
}

TEST_F(PairsTest, AGreyLevelHasGreyPicturesAndColouredBacks) {
  OpenLevel(30);
  // The backs are checked before any time is stepped, as the cards turn their pictures up
  // afterwards.
  for (const SeenNode& back : FindAll("Emblem")) EXPECT_FALSE(back.greyscale);
  Step(1.5);
  std::set<std::string> pictures;
  for (const SeenNode& picture : FindAll("Top/Picture")) {
    EXPECT_TRUE(picture.greyscale);
    pictures.insert(picture.sprite);
  }
  // Also proves that the loop above had pictures to check.
  EXPECT_EQ(pictures.size(), 12U);
}

}  // namespace
}  // namespace recollect
