// The chef's card: a speech bubble that tells one ingredient of the recipe, and then goes again.
#pragma once

#include "engine/animator.h"
#include "games/cooking_pizza/rules.h"
#include "theme/pieces.h"

namespace recollect {

class CP_IngredientAnimScript : public Component {
 public:
  void Show(CP_Portion portion);
  /// Takes the card away at once, without raising `Gone`.
  void Hide() { node().Hide(); }

  Signal<> Swiped;
  Signal<> Gone;

  Ref<Image> ingredientImage;
  Ref<Text> ingredientAmount;
  Ref<Animator> animation;
};

/// Hidden, and that far below the top of its parent. Its tail points down.
CP_IngredientAnimScript& AddRecipeCard(Node& parent, float top);

}  // namespace recollect
