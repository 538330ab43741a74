/*
 * Builds the nodes of the scene and hands the manager references to those it drives. The board
 * holds the table and the pizza, and the front holds the chef, his card and the cloth of the
 * transition. The card and the cloth report back to the manager through their events, which is
 * what carries a round from the recipe to the pizza.
 */
#include "games/cooking_pizza/scene.h"

#include "engine/pointer_target.h"
#include "games/common/game_screen.h"
#include "games/cooking_pizza/kitchen.h"
#include "games/cooking_pizza/manager.h"
#include "games/cooking_pizza/tutorial.h"
#include "shell/animation_functions.h"

namespace recollect {
namespace {

constexpr float kResultCounterHeight = 280;
constexpr float kRaysDegreesPerSecond = 50;
constexpr Color kTableColor = Rgb(0x6E4226);

// The card is a child of the kitchen, so it disappears with the chef. `Gone` leads to
// `ShowNextIngredient`, which fills and shows this same card again until the recipe is told.
void AddChefWithCard(Node& front, CP_GameManager& manager) {
  manager.Chef = AddKitchen(front);
  CP_IngredientAnimScript& card = AddRecipeCard(*manager.Chef, kPlayInsets.top + 4);
  card.Swiped.Subscribe(manager, [&manager] { manager.PlaySwipeSound(); });
  card.Gone.Subscribe(manager, &CP_GameManager::ShowNextIngredient);
  manager.ingredientAnimationScript_ = card;
}

/// A tablecloth is drawn across the screen; behind it the chef makes way for the pizza.
void AddTransition(Node& front, CP_GameManager& manager) {
  // The cloth starts this far to the right and leaves as far to the left, so a screen wider than
  // this would show part of it at either end.
  constexpr float kWidestScreen = 500;
  // Seconds until the cloth covers the screen. The chef is exchanged for the pizza at that moment,
  // and the cloth has gone at 0.7.
  constexpr float kCovered = 0.35f;
  // The manager only has to show this node: "Wipe" is its default clip, and hides it again at the
  // end.
  Node& cloth = AddTablecloth(front, "FadeChefToPizza", 64).Hide();
  cloth.Add<PointerTarget>(Catch::Drawn);
  cloth.Add<Animator>()
      .AddDefaultClip("Wipe")
      .Curve("", Property::OffsetX,
             {{0, kWidestScreen},
              {kCovered, 0, Ease::OutQuad},
              {2 * kCovered, -kWidestScreen, Ease::InQuad}})
      .At(kCovered, manager, &CP_GameManager::HideChef)
      .At(2 * kCovered, cloth, &Node::Hide);
  manager.FadeChefToPizza = cloth;
}

// Sizes and places are left to the manager's `LayOutBoard`, since they depend on the screen.
void AddWorktop(Node& board, CP_GameManager& manager) {
  Node& panel = board.AddChild("IngredientsPanel");
  // It reaches the edges of the screen, under the banner too.
  AddShape(panel, "Table", kTableColor)
      .node()
      .Fill({-kPlayInsets.left, -kPlayInsets.right, 0, -kPlayInsets.bottom});
  manager.ingredientsPanel = panel;
  manager.ingredientsContainer = panel.AddChild("Ingredients").Add<GridLayout>();

  Node& pizza = AddPizza(board);
  manager.pizza_ = pizza.Add<PointerTarget>(Catch::WhileDrawn);
  // Round like the dough, so that a piece released over a corner of its square is not on the
  // pizza.
  manager.pizza_->SetRound(true);
  // Added after the dough and the sauce, so that the pieces lie on top of them.
  manager.dragIngredientsContainer = pizza.AddChild("Pieces");
}

// Both use a higher counter than the kitchen does. The rays go between the glow and the chef, and
// make a full turn in 360 / 50 = 7.2 seconds.
void AddEndPictures(const GameScreen& screen) {
  AddKitchenWall(screen.lose, "Wall");
  AddChefAtCounter(screen.lose, "sad", kResultCounterHeight);

  AddShape(screen.win, "Glow", palette::kAction);
  AddImage(screen.win, "Rays", Sprite("cooking_pizza/rays"))
      .node()
      .Place(anchor::kTop, {0, 80}, {600, 600})
      .Add<RotacionConstante>(kRaysDegreesPerSecond);
  AddChefAtCounter(screen.win, "happy", kResultCounterHeight);
}

}  // namespace

// The manager comes first because the other parts are connected to it. The transition is added
// after the chef, so that its cloth is drawn over him.
void BuildCookingPizzaScene(Node& root) {
  auto& manager = AddManager<CP_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddWoodenTop(screen.setting.node());
  AddWorktop(screen.board, manager);
  AddChefWithCard(screen.front, manager);
  AddTransition(screen.front, manager);
  AddEndPictures(screen);

  AddPizzaTutorial(screen.tutorial);
}

}  // namespace recollect
