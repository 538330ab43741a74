// The flow of a level of cooking pizza: three recipes, each told card by card and then made.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/grid_layout.h"
#include "games/common/level_game.h"
#include "games/cooking_pizza/ingredient.h"
#include "games/cooking_pizza/recipe_card.h"
#include "games/cooking_pizza/rules.h"

namespace recollect {

enum class CP_InGameStatus : std::uint8_t { Starting, ShowTime, Playing, Ending, TutorialOpened };

class CP_GameManager : public LevelGameOf<CP_Level, CP_InGameStatus> {
 public:
  CP_GameManager();

  // The events of the chef's card and of the transition to the pizza.
  void ShowNextIngredient();
  void PlaySwipeSound() const { PlaySound(swipeClip_); }
  void HideChef();

  Ref<Node> Chef;  ///< With his kitchen, which covers the pizza.
  Ref<CP_IngredientAnimScript> ingredientAnimationScript_;
  Ref<Node> FadeChefToPizza;
  Ref<Node> ingredientsPanel;
  Ref<GridLayout> ingredientsContainer;
  Ref<PointerTarget> pizza_;
  Ref<Node> dragIngredientsContainer;  ///< Fills the pizza.

  AudioClip pickClip_{"cooking_pizza/pick"};
  AudioClip correctIngredientClip_{"cooking_pizza/topping"};
  AudioClip wrongIngredientClip_{"games/wrong"};
  AudioClip swipeClip_{"games/swipe"};
  AudioClip oopsClip_{"cooking_pizza/oops"};
  AudioClip mammamiaClip_{"cooking_pizza/mamma_mia"};
  AudioClip italianBackgreoundMusicClip_{"cooking_pizza/kitchen_tune"};
  float countdownTime_ = 3;

 private:
  void OnSelectorBuilt() override;
  void InitGame() override;
  void StartRound() override;
  void OnLevelLeft() override;
  void OnScreenResized() override { LayOutBoard(); }

  void CreateLevel();
  void LayOutBoard();
  Routine Countdown();

  void StartDrag(CP_Ingredient& ingredient);
  void EndDrag(CP_Ingredient& ingredient);
  void CancelDrag();
  void CheckFinal(const CP_Ingredient& ingredient, CP_DraggingIngredient& piece);
  void FinishRound();

  std::vector<CP_Ingredients> allIngredients_;
  std::vector<CP_Portion> recipe_;  ///< In table order.
  std::size_t ingredientToShow_ = 0;
  Ref<CP_DraggingIngredient> draggingIngredient_;  ///< Empty unless a drag is running.
  Ref<CP_Ingredient> draggedFrom_;
  int totalIngredientsToPut_ = 0;      ///< Pieces in this recipe.
  int correctIngredientsInPizza_ = 0;  ///< Right pieces in this round.
  int sumaIngredientesNecesarios = 0;  ///< Pieces in the level's recipes.
  int sumaIngredientesBien = 0;        ///< Right pieces in the level's finished rounds.
};

}  // namespace recollect
