/*
 * Tests a game that shows some pictures, closes a curtain and brings them back among new ones,
 * which the player has to tap. The rule tests call the score, the cell sizes and the row reader
 * directly, while the fixture drives the whole game through node names and stepped time. New and
 * old cards are told apart by their sprites, so a test has to collect the shown pictures before it
 * waits for the grid to be played.
 */
#include <set>

#include "games/common/level_game.h"
#include "games/find_the_new/rules.h"
#include "support/game_test.h"

namespace recollect {
namespace {

TEST(FindTheNewRulesTest, TheScoreIsTheShareFoundRoundedDown) {
  // 200 / 3 is cut to 66, and a total of zero gives 0 instead of a division by zero.
  EXPECT_EQ(FindTheNewScore(2, 3), 66);
  EXPECT_EQ(FindTheNewScore(0, 0), 0);
}

TEST(FindTheNewRulesTest, ABoardOf21EndsAsOneOf24Does) {
  for (const float k : {0.0f, 1.0f}) {
    // Without this check two scales of zero would pass as equal below.
    EXPECT_GT(FN_CellResizer::ComputeCellSize(21, k).endScale, 0);
    EXPECT_EQ(FN_CellResizer::ComputeCellSize(21, k).endScale,
              FN_CellResizer::ComputeCellSize(24, k).endScale);
  }
}

TEST(FindTheNewRulesTest, ARowThatCannotBePlayedIsRefused) {
  for (const char* line : {"1,10,4,3", "1,12,5,3", "1,4,6,3"}) {
    LevelRow row(line);
    // A refusal is left on the row as text, so the level returned is ignored here.
    FN_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

class FindTheNewTest : public GameTest {
 protected:
  FindTheNewTest() : GameTest(MemoryGames::FindTheNew) {}

  // Being a set, it comes out smaller than the number of cards if a picture is dealt twice.
  std::set<std::string> Pictures() {
    std::set<std::string> pictures;
    for (const SeenNode& picture : FindAll("Body/Picture")) pictures.insert(picture.sprite);
    return pictures;
  }

  // Counts distinct left edges, compared exactly, so the cards of one column must share the very
  // same x.
  std::size_t Columns() {
    std::set<float> lefts;
    for (const SeenNode& card : FindAll("Face/Body")) lefts.insert(card.rect.x);
    return lefts.size();
  }

  /// The middles of the cards whose picture is, or is not, one of those.
  std::vector<Vec2> Cards(const std::set<std::string>& pictures, bool among) {
    std::vector<Vec2> found;
    for (const SeenNode& picture : FindAll("Body/Picture")) {
      if (pictures.contains(picture.sprite) == among) found.push_back(picture.rect.Centre());
    }
    return found;
  }
};

TEST_F(FindTheNewTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(FindTheNewTest, EveryBoardFitsEveryScreen) { ExpectTidyScreens({1, 3, 8, 11, 18, 26, 30}); }

// Without a new picture there would be nothing to find.
TEST_F(FindTheNewTest, EveryLevelHasANewPictureToFind) {
  LevelLoader loader(Prefs(), "Unused_", [](LevelRow& row) {
    auto level = std::make_shared<FN_Level>(FN_Level::Read(row));
    EXPECT_LT(level->shownCards_, level->cardAmount_) << "level " << level->code_;
    return level;
  });
  loader.LoadLevels(host().assets().ReadText("levels/FN_Levels.csv").value_or(""));
  // Guards against an absent or short table, for which the check in the callback would hardly have
  // run.
  EXPECT_EQ(std::ssize(loader.levels()), kLevels);
}

// Twice the largest grid, so that the next play of a level seldom shows the same pictures.
TEST_F(FindTheNewTest, ThereAreTwiceAsManyPicturesAsTheLargestGridHolds) {
  EXPECT_GE(host().assets().SpritesIn("find_the_new/cards").size(), 48U);
}

TEST_F(FindTheNewTest, AnOldPictureEndsTheLevelWithTheShareFound) {
  OpenLevel(6);
  // 75 is the share of three found out of four; the four mistakes of the second play leave
  // nothing.
  EXPECT_EQ(Play(1), 75);
  Tap("PressRestartButton");
  EXPECT_EQ(Play(4), 0);
  EXPECT_EQ(host().audio().TimesPlayed("games/game_over"), 1);
}

TEST_F(FindTheNewTest, TheShownPicturesComeBackAmongNewOnesAndEachCardCountsOnce) {
  OpenLevel(11);
  const auto shown = Pictures();
  EXPECT_EQ(shown.size(), 8U);
  EXPECT_EQ(Columns(), 2U);

  WaitFor("Card_0");
  EXPECT_EQ(Pictures().size(), 12U);
  EXPECT_EQ(Columns(), 3U);
  const auto old = Cards(shown, true);
  const auto fresh = Cards(shown, false);
  // Twelve different pictures with four fresh ones mean that all eight shown before came back. The
  // test stops here otherwise, as it indexes the list below.
  ASSERT_EQ(fresh.size(), 4U);

  StepUntil([this] { return !Sees("BlueFade"); });
  // The repeated card adds nothing, the old one ends the level, and the last two taps come too
  // late. That leaves one found of four, or 25, and one mark of each kind.
  for (const Vec2 card : {fresh[0], fresh[0], old[0], fresh[1], old[1]}) TapAt(card);
  Step(1.5);
  EXPECT_EQ(ShownScore(), 25);
  EXPECT_EQ(FindAll("RightMark").size(), 1U);
  EXPECT_EQ(FindAll("WrongMark").size(), 1U);
}

// The grid to be played is dealt behind the closed curtain, where nobody has seen it yet.
TEST_F(FindTheNewTest, APressUnderTheCurtainChangesNothingAndTheFirstAfterItCounts) {
  OpenLevel(30);
  const auto shown = Pictures();
  ASSERT_TRUE(StepUntil([this] { return !Player(*this).Numbered("Card_").empty(); }));
  const std::vector<SeenNode> cards = Player(*this).Numbered("Card_");
  EXPECT_EQ(cards.size(), 24U);
  for (const SeenNode& card : cards) EXPECT_FALSE(card.tappable) << card.path;
  const Vec2 fresh = Cards(shown, false).at(0);
  // If either press counted, the old card would end the level or the fresh one would get its mark
  // early.
  for (const Vec2 card : {Cards(shown, true).at(0), fresh}) TapAt(card);

  StepUntil([this] { return !Sees("BlueFade"); });
  EXPECT_TRUE(FindAll("RightMark").empty());
  EXPECT_TRUE(FindAll("WrongMark").empty());
  // The same card as before, to show that the ignored press did not use it up.
  TapAt(fresh);
  Step(0.5);
  EXPECT_EQ(FindAll("RightMark").size(), 1U);
  EXPECT_FALSE(Sees("EndView"));
}

TEST_F(FindTheNewTest, ACurtainThatWasCutShortDoesNotReplaceTheNextLevelsPictures) {
  OpenLevel(1);
  WaitFor("BlueFade");
  // Leaves while the curtain is still at work. The two seconds after the level is opened again
  // give a leftover change of pictures time to strike.
  Back();
  WaitAndTap("Level_1_Button");
  Step(2);
  EXPECT_TRUE(Sees("ShownCard_0"));

  WaitFor("BlueFade");
  // Called on the game itself, so that the restart does not depend on what can be tapped under the
  // curtain.
  TreeTop().FindFirst<LevelGame>()->PressRestartButton();
  Step(2);
  EXPECT_TRUE(Sees("ShownCard_0"));
  EXPECT_EQ(Play(), 100);
}

}  // namespace
}  // namespace recollect
