#include "games/cooking_pizza/scene.h"

#include "games/common/game_screen.h"
#include "games/cooking_pizza/manager.h"
#include "games/cooking_pizza/tutorial.h"
#include "shell/animation_functions.h"

namespace recollect {
namespace {

constexpr Vec2 kChefSize{264, 330};
/// This much of the chef is behind the counter, so that he can bob.
constexpr float kChefSunk = 24;
constexpr float kKitchenCounterHeight = 100;
constexpr float kResultCounterHeight = 280;
constexpr float kRaysDegreesPerSecond = 50;
constexpr Color kCounterColor = Rgb(0x8D5832);
constexpr Color kTableColor = Rgb(0x6E4226);

Node& AddTiled(Node& parent, std::string name, const std::string& tile, float size) {
  return AddImage(parent, std::move(name), Sprite("cooking_pizza/" + tile))
      .SetTiles({size, size})
      .node();
}

Node& AddProp(Node& parent, std::string name, const std::string& picture) {
  return AddImage(parent, std::move(name), Sprite("cooking_pizza/" + picture)).node();
}

void AddChefAtCounter(Node& parent, const std::string& picture, float counterHeight) {
  Node& chef = AddProp(parent, "Cook", picture);
  chef.Place(anchor::kBottom, {0, counterHeight - kChefSunk}, kChefSize);
  chef.Add<Animator>()
      .AddDefaultClip("Bob")
      .Curve("", Property::OffsetY, {{0, 0}, {0.63f, 6}, {1.26f, 0}})
      .Looping();
  Node& counter = AddTiled(parent, "Counter", "cloth_tile", 48).DockBottom(counterHeight);
  AddShape(counter, "Edge", kCounterColor).node().DockTop(12);
}

void AddKitchen(Node& front, CP_GameManager& manager) {
  Node& kitchen = AddTiled(front, "Chef", "wall_tile", 64);
  AddProp(kitchen, "Utensils", "utensils").Place(anchor::kTop, {0, -140}, {170, 96});
  AddProp(kitchen, "Oven", "oven")
      .Place(anchor::kBottom, {-150, kKitchenCounterHeight - 2}, {160, 160});
  AddChefAtCounter(kitchen, "chef_showing", kKitchenCounterHeight);
  manager.Chef = kitchen;

  CP_IngredientAnimScript& card = AddRecipeCard(kitchen, kPlayInsets.top + 4);
  card.Swiped.Subscribe(manager, [&manager] { manager.PlaySwipeSound(); });
  card.Gone.Subscribe(manager, &CP_GameManager::ShowNextIngredient);
  manager.ingredientAnimationScript_ = card;
}

/// A tablecloth is drawn across the screen; behind it the chef makes way for the pizza.
void AddTransition(Node& front, CP_GameManager& manager) {
  constexpr float kWidestScreen = 500;
  constexpr float kCovered = 0.35f;
  Node& cloth = AddTiled(front, "FadeChefToPizza", "cloth_tile", 64).Hide();
  cloth.Add<PointerTarget>();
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

void AddWorktop(Node& board, CP_GameManager& manager) {
  Node& panel = board.AddChild("IngredientsPanel");
  // It reaches the edges of the screen, under the banner too.
  AddShape(panel, "Table", kTableColor)
      .node()
      .Fill({-kPlayInsets.left, -kPlayInsets.right, 0, -kPlayInsets.bottom});
  manager.ingredientsPanel = panel;
  manager.ingredientsContainer = panel.AddChild("Ingredients").Add<GridLayout>();

  Node& pizza = AddPizza(board);
  manager.pizza_ = pizza.Add<PointerTarget>();
  manager.pizza_->SetRound(true);
  manager.dragIngredientsContainer = pizza.AddChild("Pieces");
}

void AddEndPictures(const GameScreen& screen) {
  AddTiled(screen.lose, "Wall", "wall_tile", 64);
  AddChefAtCounter(screen.lose, "chef_sad", kResultCounterHeight);

  AddShape(screen.win, "Glow", palette::kAction);
  AddProp(screen.win, "Rays", "rays")
      .Place(anchor::kTop, {0, 80}, {600, 600})
      .Add<RotacionConstante>(kRaysDegreesPerSecond);
  AddChefAtCounter(screen.win, "chef_happy", kResultCounterHeight);
}

}  // namespace

void BuildCookingPizzaScene(Node& root) {
  auto& manager = AddManager<CP_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddTiled(screen.setting.node(), "Wood", "wood_tile", 160);
  AddWorktop(screen.board, manager);
  AddKitchen(screen.front, manager);
  AddTransition(screen.front, manager);
  AddEndPictures(screen);

  AddPizzaTutorial(screen.tutorial);
}

}  // namespace recollect
