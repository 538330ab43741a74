/*
 * Checks the shopping list game in two layers. The rules for scores, sums and level rows are
 * called directly with fixed seeds, and the rest is played through the screen: a list to remember,
 * in some levels a sum to answer, then the shelves. The screen tests count the marks left on
 * products and answers to tell which taps the game accepted. Much of their timing concerns the
 * moments when a tap must be ignored.
 */
#include <set>

#include "engine/random.h"
#include "foundation/localization.h"
#include "games/common/sprite_atlas_database.h"
#include "games/shopping_list/manager.h"
#include "support/game_test.h"
#include "support/players/shopping_list_player.h"

namespace recollect {
namespace {

TEST(ShoppingRulesTest, TheScoreHalvesWithEachErrorAndIsNothingWhenAllAreErrors) {
  struct Case {
    int errors, itemsInList, score;
  };
  // Each error halves 100 and the fraction is dropped: three errors give 12.5, so 12, and six give
  // 1.56, so 1. When every item is an error the score is 0, where halving alone would leave 6 for
  // four of four.
  for (const Case& c : std::vector<Case>{
           {0, 1, 100}, {1, 1, 0}, {1, 4, 50}, {3, 4, 12}, {4, 4, 0}, {6, 10, 1}, {7, 10, 0}}) {
    EXPECT_EQ(ShoppingScore(c.errors, c.itemsInList), c.score)
        << c.errors << " of " << c.itemsInList;
  }
}

TEST(ShoppingRulesTest, AQuestionHasTheLargerNumberFirstAndNegativeOnesInParentheses) {
  Random random(1);
  std::set<std::string> asked;
  for (int draw = 0; draw < 100; ++draw) {
    const SL_Distractor sum = DrawDistractor(-1, 0, random);
    asked.insert(sum.question + " " + std::to_string(sum.result));
  }
  // Sums occur in both orders, but (-1) - 0 is absent, since a subtraction starts with the larger
  // number. The set folds repeated draws together, and 100 draws must be enough to meet all seven
  // questions.
  EXPECT_THAT(asked, testing::UnorderedElementsAre(
                         "0 + 0 = ? 0", "0 + (-1) = ? -1", "(-1) + 0 = ? -1", "(-1) + (-1) = ? -2",
                         "0 - 0 = ? 0", "0 - (-1) = ? 1", "(-1) - (-1) = ? 0"));
}

TEST(ShoppingRulesTest, EveryResultHasFourAnswersThatAreNegativeOnlyWhereTheyMustBe) {
  Random random(1);
  std::set<std::ptrdiff_t> rightPlaces;
  for (int draw = 0; draw < 500; ++draw) {
    const SL_Distractor sum = DrawDistractor(-9, 9, random);
    // Taking the result out of the set and finding three values left shows that the answers are
    // distinct and that the right one is among them.
    std::set<int> wrong(sum.answers.begin(), sum.answers.end());
    ASSERT_EQ(wrong.erase(sum.result), 1U) << sum.question;
    ASSERT_EQ(wrong.size(), 3U) << sum.question;
    // The smallest wrong answer tells whether any is negative: none may be for a result of -3, and
    // at least one must be for -4.
    EXPECT_EQ(*wrong.begin() >= 0, sum.result >= -3) << sum.question;
    rightPlaces.insert(std::find(sum.answers.begin(), sum.answers.end(), sum.result) -
                       sum.answers.begin());
  }
  EXPECT_EQ(rightPlaces.size(), 4U);
}

TEST(ShoppingRulesTest, ALevelThatCannotBeStockedIsRefused) {
  for (const char* line : {"1,5,7,6,0", "1,5,3,16,0", "1,5,0,6,0", "1,0,3,6,0"}) {
    LevelRow row(line);
    SL_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

class ShoppingTest : public GameTest {
 protected:
  ShoppingTest() : GameTest(MemoryGames::ShoppingList) {}

  std::size_t Marks() { return FindAll("RightMark").size() + FindAll("WrongMark").size(); }

  // Gives the node name of the first answer that is right or wrong as asked, or an empty string if
  // there is none. Look it up again after a new sum, whose right answer may stand elsewhere.
  std::string AnAnswer(bool right) {
    for (const auto* answer : Stage().FindAll<SL_DistractorAnswer>()) {
      if (answer->isCorrectAnswer() == right) return answer->node().name();
    }
    return "";
  }
};

TEST_F(ShoppingTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(ShoppingTest, EveryViewFitsEveryScreen) { ExpectTidyScreens({1, 30}); }

TEST_F(ShoppingTest, EveryPictureHasItsOwnNameAndEveryNameFitsTheList) {
  OpenLevel(1);
  WaitFor("Clipboard");
  EXPECT_EQ(SpriteAtlasDatabase::Instance->GetObjectsCount(SpriteAtlasType::SL_Items), 40);
  for (const Language language : Localization::Instance->languages()) {
    Localization::Instance->SetLanguage(language);
    std::set<std::string> names;
    // The items are fetched again after each change of language, so that their names are compared
    // and measured in that language.
    for (const Item& item : AllItems()) {
      EXPECT_EQ(item.itemName_, NameOfProduct(item.itemSprite_.name()));
      EXPECT_TRUE(names.insert(item.itemName_).second) << item.itemName_;
    }
    // Writing every item at once puts each name on the paper, and a frame has to pass before the
    // texts are judged.
    FindNode("List/Clipboard")->Get<SL_PaperList>()->Write(AllItems());
    StepFrames();
    EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
  }
}

TEST_F(ShoppingTest, EachErrorHalvesTheScoreAndARestartForgetsThem) {
  OpenLevel(5);
  EXPECT_EQ(Play(3), 12);
  Tap("PressRestartButton");
  // One error gives 50 again; had the three earlier ones been kept, four halvings would give 6.
  EXPECT_EQ(Play(1), 50);
  EXPECT_EQ(Marks(), 4U);
  // The sounds are counted over both plays, 3 + 1 errors and 1 + 3 right products, while the marks
  // above belong to the second play alone.
  EXPECT_EQ(host().audio().TimesPlayed("shopping_list/till"), 4);
  EXPECT_EQ(host().audio().TimesPlayed("shopping_list/put_back"), 4);
}

TEST_F(ShoppingTest, OnlyAFirstTapOnAProductCountsAndNoneAfterTheEnd) {
  OpenLevel(1);
  WaitFor("Shelves");
  const auto products = FindAll("Product");
  ASSERT_EQ(products.size(), 8U);
  // Slots without a product are tapped first. Had one of them counted, the status below would show
  // fewer than 1 left.
  for (const SeenNode& slot : Player(*this).Numbered("Slot_")) {
    if (!Sees(slot.path + "/Face/Product")) TapAt(slot.rect.Centre());
  }
  TapAt(products[0].rect.Centre());
  TapAt(products[0].rect.Centre());
  EXPECT_EQ(TextOf("StatusText"), "Still to buy: 1");

  TapAt(products[1].rect.Centre());
  Step(2);
  EXPECT_TRUE(Sees("EndView"));
  Tap("PressTutorialButton");
  Back();
  for (const SeenNode& product : FindAll("Product")) TapAt(product.rect.Centre());
  Step(0.5);
  EXPECT_EQ(Marks(), 2U);
}

TEST_F(ShoppingTest, AWrongAnswerBringsANewSumAfterASecond) {
  OpenLevel(4);
  WaitFor("Question");
  const std::string question = TextOf("Question");
  WaitAndTap(AnAnswer(false));
  // The right answer tapped straight after the wrong one must be ignored, which is why only one
  // mark is found below.
  Tap(AnAnswer(true));
  Step(0.8);
  EXPECT_EQ(TextOf("Question"), question);
  EXPECT_EQ(Marks(), 1U);
  Step(0.3);
  EXPECT_NE(TextOf("Question"), question);
  EXPECT_EQ(Marks(), 0U);
  Tap(AnAnswer(true));
  WaitFor("Shelves", 1);
}

// Each view is changed while a fade hides it, and only then may it be acted on.
TEST_F(ShoppingTest, APressUnderAFadeChangesNothingAndTheFirstAfterItCounts) {
  OpenLevel(4);
  // Stepping stops as soon as the question is seen, while the fade still covers it. The answer's
  // place is kept, so the same tap can be made under the fade and after it.
  ASSERT_TRUE(StepUntil([this] { return Sees("Question"); }));
  const SeenNode right = *Find(AnAnswer(true));
  EXPECT_TRUE(Sees("Bluefade3"));
  EXPECT_FALSE(right.tappable);
  TapAt(right.rect.Centre());
  StepUntil([this] { return !Sees("Bluefade3"); });
  EXPECT_EQ(Marks(), 0U);
  TapAt(right.rect.Centre());
  EXPECT_EQ(Marks(), 1U);

  ASSERT_TRUE(StepUntil([this] { return Sees("Shelves"); }));
  const auto products = FindAll("Product");
  ASSERT_FALSE(products.empty());
  EXPECT_TRUE(Sees("Bluefade2"));
  EXPECT_FALSE(CanTap("Slot_0"));
  TapAt(products[0].rect.Centre());
  StepUntil([this] { return !Sees("Bluefade2"); });
  EXPECT_EQ(Marks(), 0U);
  const std::string before = TextOf("StatusText");
  TapAt(products[0].rect.Centre());
  Step(0.5);
  EXPECT_EQ(Marks(), 1U);
  EXPECT_NE(TextOf("StatusText"), before);
}

TEST_F(ShoppingTest, ALevelLeftDuringAFadeDoesNotHurryTheNext) {
  OpenLevel(1);
  WaitFor("Clipboard");
  // The level is left just as the show time goes. If its pending change of view outlived it, the
  // level opened next would be past its get-ready view after 1.2 seconds.
  StepUntil([this] { return !Sees("ShowTime"); });
  Back();
  WaitAndTap("Level_1_Button");
  Step(1.2);
  EXPECT_TRUE(Sees("GetReady"));
  EXPECT_EQ(Play(), 100);
}

}  // namespace
}  // namespace recollect
