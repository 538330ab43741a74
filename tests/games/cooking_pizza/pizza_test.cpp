/*
 * Checks how a pizza table is dealt and scored, then plays the game by dragging ingredients from
 * the table onto the pizza. The screen tests first watch the chef's cards, which give a picture
 * and an amount for each needed ingredient, and then use that picture to find the matching cell.
 * Watching has to start before the cards have gone by, as they are the only source of the recipe.
 */
#include <glm/geometric.hpp>
#include <set>

#include "engine/random.h"
#include "games/cooking_pizza/manager.h"
#include "support/game_test.h"

namespace recollect {
namespace {

TEST(PizzaRulesTest, ATableHasDistinctKindsOfWhichSomeAreNeededOneToFourTimes) {
  CP_Level level;
  level.ingredientsToUse_ = 3;
  level.ingredientsInTable_ = 8;
  auto kinds = AllIngredients();
  // A fixed seed gives the same fifty deals in each run, so the sets gathered below cannot vary.
  Random random(1);
  std::set<int> amounts;
  std::set<int> neededPlaces;
  for (int deal = 0; deal < 50; ++deal) {
    std::set<CP_Ingredients> onTable;
    int needed = 0;
    for (const CP_Portion& portion : DealTable(level, kinds, random)) {
      if (portion.neededAmount > 0) {
        ++needed;
        // The number of kinds seen so far is this portion's place on the table, from 0 to 7.
        neededPlaces.insert(static_cast<int>(onTable.size()));
      }
      onTable.insert(portion.type);
      amounts.insert(portion.neededAmount);
    }
    EXPECT_EQ(onTable.size(), 8U);
    EXPECT_EQ(needed, 3);
  }
  EXPECT_THAT(amounts, testing::ElementsAre(0, 1, 2, 3, 4));
  // Needed kinds turned up in all eight places, so the player cannot learn where to look.
  EXPECT_EQ(neededPlaces.size(), 8U);
}

TEST(PizzaRulesTest, TheScoreIsRoundedDown) {
  // 1800 / 21 is 85.7, which gives 85.
  EXPECT_EQ(PizzaScore(18, 21), 85);
  // Exactly 58, yet 0.58 * 100 in doubles falls just below and would be cut to 57.
  EXPECT_EQ(PizzaScore(29, 50), 58);
}

TEST(PizzaRulesTest, ALevelThatCannotBeDealtIsRefused) {
  for (const char* line : {"1,5,4", "1,0,4", "1,2,25", "1,1,1"}) {
    LevelRow row(line);
    CP_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

class PizzaTest : public GameTest {
 protected:
  // One card of the recipe. The picture is the sprite's name and serves as the key to the same
  // ingredient on the table.
  struct Card {
    std::string picture;
    int amount;
  };

  PizzaTest() : GameTest(MemoryGames::CookingPizza) {}

  /// Watches the chef until the table is there.
  std::vector<Card> WatchRecipe() {
    WaitFor("RecipeCard");
    std::vector<Card> cards;
    StepUntil([&] {
      const auto picture = Find("RecipeCard/Picture");
      // A card stays up for many frames, so it is taken only when its picture differs from the
      // last one taken.
      if (picture && (cards.empty() || cards.back().picture != picture->sprite)) {
        // The first character of the amount is a sign before the number and is skipped.
        cards.push_back({picture->sprite, std::stoi(TextOf("RecipeCard/Amount").substr(1))});
      }
      // The table is ready only when the fade from the chef has gone as well.
      return Sees("IngredientsPanel") && !Sees("FadeChefToPizza");
    });
    return cards;
  }

  Vec2 CellOf(const Card& card) {
    for (const SeenNode& picture : FindAll("Face/Picture")) {
      if (picture.sprite == card.picture) return picture.rect.Centre();
    }
    // The search failed: the test is marked as failed but goes on with a dummy point.
    ADD_FAILURE() << card.picture << " is not on the table";
    return {0, 0};
  }

  void Put(const Card& card, int pieces) {
    for (int piece = 0; piece < pieces; ++piece) Drag(CellOf(card), CentreOf("Masa"));
  }

  // Includes a piece that is still being dragged.
  std::size_t Pieces() { return FindAll("Piece/Topping").size(); }
};

TEST_F(PizzaTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(PizzaTest, EveryTableFitsEveryScreen) { ExpectTidyScreens({1, 30}); }

TEST_F(PizzaTest, EveryIngredientHasBothOfItsPictures) {
  for (const CP_Ingredients kind : AllIngredients()) {
    EXPECT_TRUE(TableSpriteOf(kind).Exists() && DragSpriteOf(kind).Exists())
        << TableSpriteOf(kind).name();
  }
}

TEST_F(PizzaTest, APieceTooManyEndsTheRoundAndTheRightOnesStillCount) {
  OpenLevel(2);
  int right = 0;
  int needed = 0;
  for (int round = 1; round <= 3; ++round) {
    const auto cards = WatchRecipe();
    ASSERT_EQ(cards.size(), 2U);
    right += cards[0].amount;
    needed += cards[0].amount + cards[1].amount;
    // One more than the recipe wants, which ends the round with all the right pieces of this kind
    // counted.
    Put(cards[0], cards[0].amount + 1);
    // Comes after the end of the round, so it must leave no piece behind; that is why the second
    // kind adds to needed only.
    Put(cards[1], 1);
    EXPECT_EQ(Pieces(), cards[0].amount + 1U) << "the round is over";
    EXPECT_TRUE(Sees("Piece/WrongMark"));
    // The third round is the last and leads to the result instead of this message.
    EXPECT_EQ(SeesText("Not quite"), round < 3);
  }
  Step(3);
  // With amounts of 2 and 3 in each round this would be 6 * 100 / 15 = 40.
  EXPECT_EQ(ShownScore(), right * 100 / needed);
}

TEST_F(PizzaTest, ThreeDecoysLoseTheLevelAndARestartBeginsAfresh) {
  OpenLevel(5);
  EXPECT_EQ(Play(3), 0);
  EXPECT_TRUE(Sees("Lose"));
  EXPECT_EQ(host().audio().TimesPlayed("cooking_pizza/oops"), 1);
  Tap("PressRestartButton");
  EXPECT_EQ(Play(), 100);
  EXPECT_TRUE(Sees("Win"));
  EXPECT_EQ(host().audio().TimesPlayed("cooking_pizza/mamma_mia"), 1);
  // Still one, from the first attempt: winning after the restart did not play it again.
  EXPECT_EQ(host().audio().TimesPlayed("cooking_pizza/oops"), 1);
}

TEST_F(PizzaTest, TheCardsFollowTheOrderOfTheTable) {
  OpenLevel(20);
  std::vector<std::pair<float, float>> places;
  // The row's y goes first in the pair, so sorting means row by row and from left to right within
  // each.
  for (const Card& card : WatchRecipe()) places.emplace_back(CellOf(card).y, CellOf(card).x);
  EXPECT_EQ(places.size(), 5U);
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

TEST_F(PizzaTest, ADropBesideTheRoundPizzaIsNoAnswer) {
  OpenLevel(2);
  const Card card = WatchRecipe().front();
  const Rect pizza = FindAll("Masa").at(0).rect;
  // A tenth in from the corner is inside the square but outside the circle: 0.4 of the side both
  // ways puts it about 0.57 from the centre, and the radius is 0.5.
  Drag(CellOf(card), pizza.Min() + pizza.Size() * 0.1f);
  // A tap without a drag puts nothing down either.
  TapAt(CellOf(card));
  EXPECT_EQ(Pieces(), 0U);
  Put(card, card.amount);
  // The exact amount still fits, so neither attempt above was counted as a piece.
  EXPECT_FALSE(Sees("WrongMark"));
  EXPECT_EQ(Pieces(), static_cast<std::size_t>(card.amount));
}

TEST_F(PizzaTest, AnInterruptedDragGoesBackToTheTable) {
  OpenLevel(2);
  const Card card = WatchRecipe().front();
  const std::vector<std::function<void()>> interruptions{
      [this] {
        Send({HostEvent::Kind::FocusLost});
        Send({HostEvent::Kind::FocusGained});
      },
      [this] {
        // Called directly, because the pointer is busy holding the piece.
        TreeTop().FindFirst<LevelGame>()->PressTutorialButton();
        Back();
      }};
  for (const auto& interrupt : interruptions) {
    Down(CellOf(card));
    Move(CentreOf("Masa"));
    EXPECT_EQ(Pieces(), 1U);
    interrupt();
    // The release comes after the interruption and must not drop the piece on the pizza it hangs
    // over.
    Up();
    Vec2 lastSeen{0, 0};
    StepUntil([&] {
      const auto piece = Find("Piece/Topping");
      // Remembers the last place before the piece disappears, to show that it travelled back to
      // its cell and did not just vanish.
      if (piece) lastSeen = piece->rect.Centre();
      return !piece;
    });
    EXPECT_LT(glm::distance(lastSeen, CellOf(card)), 20);
  }
  Put(card, 1);
  EXPECT_EQ(Pieces(), 1U);
}

TEST_F(PizzaTest, OnlyTheIngredientThatBeganADragEndsIt) {
  OpenLevel(2);
  WatchRecipe();
  Down(CentreOf("Ingredient_0"));
  // Raises the event on another ingredient, as a second finger lifted there would; the piece from
  // the first one must stay in hand.
  FindNode("Ingredient_1")->Get<PointerTarget>()->Released.Raise();
  EXPECT_EQ(Pieces(), 1U);
}

TEST_F(PizzaTest, ARestartDuringTheCardsLeavesTheNewRecipeWhole) {
  OpenLevel(10);
  WaitFor("RecipeCard");
  // Called directly while a card is showing, so the recipe being shown is cut off halfway.
  TreeTop().FindFirst<LevelGame>()->PressRestartButton();
  Step(0.4);
  EXPECT_FALSE(Sees("RecipeCard"));
  StepUntil([this] { return !Sees("ShowTime"); });
  // Three cards, all from the new recipe: a leftover of the old showing would add to them or cut
  // them short.
  EXPECT_EQ(WatchRecipe().size(), 3U);
}

}  // namespace
}  // namespace recollect
