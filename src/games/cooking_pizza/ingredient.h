// An ingredient on the table, and the pieces that are dragged from it onto the pizza.
#pragma once

#include <string>

#include "games/cooking_pizza/rules.h"
#include "theme/pieces.h"

namespace recollect {

class CP_Ingredient : public Component {
 public:
  CP_Ingredients type_ = CP_Ingredients::TOMATE;
  int neededAmount_ = 0;
  int timesUsed_ = 0;  ///< Pieces dropped on the pizza.
  Ref<PushButton> button_;
};

CP_Ingredient& AddIngredient(Node& parent, std::string name, CP_Portion portion);

/// Follows the pointer until it is in the pizza, or is sent back.
class CP_DraggingIngredient : public Component {
 public:
  /// Leaves it under the pointer, at a spot of the pizza that it keeps when that changes size.
  void Drop();
  /// Flies back to where it was taken from, and is destroyed there.
  void ReturnTo(const Node& origin);
  /// Puts a cross on it.
  void MarkWrong();

  Ref<Node> picture_;

 private:
  void OnUpdate() override;
  /// It follows the pointer, which may also move outside the window.
  double SecondsUntilNextStep() const override { return inHand_ ? 0 : kNothingDue; }

  bool inHand_ = true;
};

/// Under the pointer, and turned by that many degrees.
CP_DraggingIngredient& AddDraggingIngredient(Node& parent, CP_Ingredients kind, float degrees);

/// The dough with its sauce, filling a child "Pizza".
Node& AddPizza(Node& parent);

}  // namespace recollect
