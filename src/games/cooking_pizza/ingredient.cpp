/*
 * Builds the ingredient buttons of the table, the loose pieces that are dragged from them, and the
 * pizza on which they land. A piece follows the pointer on each update while `inHand_` is set;
 * `Drop` and `ReturnTo` both clear it, so after either the pointer no longer moves the piece. The
 * piece's node carries its position and the scale that the caller gives it, while the child
 * picture carries the rotation and the lifted scale, so that one can change without the other.
 */
#include "games/cooking_pizza/ingredient.h"

#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr float kCellCorner = 11;
constexpr Vec2 kPieceSize{80, 80};
/// A piece is larger in the hand, so that it shows around a finger.
constexpr float kLiftedScale = 1.35f;
constexpr float kReturnSeconds = 0.25f;
constexpr float kWrongMarkSize = 42;

}  // namespace

CP_Ingredient& AddIngredient(Node& parent, std::string name, CP_Portion portion) {
  PushButton& button = AddBareButton(parent, std::move(name));
  auto& ingredient = button.node().Add<CP_Ingredient>();
  ingredient.type_ = portion.type;
  ingredient.neededAmount_ = portion.neededAmount;
  ingredient.button_ = button;
  // The cells touch, so that a press between two of them takes the nearer.
  button.SetTinted(button.face().Fill(Insets::All(1)).Add<Shape>(palette::kPaper, kCellCorner));
  AddImage(button.face(), "Picture", TableSpriteOf(portion.type)).node().Fill(Insets::All(2));
  // Asked for now, before a first drag needs the picture.
  DragSpriteOf(portion.type).Prepare();
  return ingredient;
}

void CP_DraggingIngredient::OnUpdate() {
  if (inHand_) node().CentreOnPixel(PointerPixel());
}

// The pointer's distance from the middle is stored as a share of the pizza's size: 69.5 to the
// right on a pizza 278 wide is 0.25 beyond the centre anchor. With both anchors there and no
// offset, the piece stays on the same spot of the topping when the pizza is resized.
void CP_DraggingIngredient::Drop() {
  inHand_ = false;
  const Node& pizza = *node().parent();
  const Vec2 spot = anchor::kCentre + pizza.ToPixels().Unmap(PointerPixel()) / pizza.Size();
  node().SetAnchors(spot, spot).SetPosition({0, 0});
  StartTween().Scale(*picture_, 1, 0.3f, Ease::OutBounce);
}

// The target is worked out once, in the space of the piece's parent, since the origin lies in
// another branch of the tree. The piece destroys itself at the end, so a caller must not hold on
// to it.
void CP_DraggingIngredient::ReturnTo(const Node& origin) {
  inHand_ = false;
  StartTween()
      .Move(node(), origin.CentreIn(*node().parent()), kReturnSeconds)
      .Also()
      .Scale(*picture_, 0.5f, kReturnSeconds)
      .Call([this] { node().Destroy(); });
}

void CP_DraggingIngredient::MarkWrong() {
  // The mark starts at scale 0 so that the tween can make it pop up.
  Node& mark = AddMark(node(), false, kWrongMarkSize).SetPosition(kPieceSize / 3.0f).SetScale(0);
  StartTween().Scale(mark, 1, 0.25f, Ease::OutBack);
}

CP_DraggingIngredient& AddDraggingIngredient(Node& parent, CP_Ingredients kind, float degrees) {
  Node& node = parent.AddChild("Piece").Centre(kPieceSize).CentreOnPixel(PointerPixel());
  auto& piece = node.Add<CP_DraggingIngredient>();
  piece.picture_ = AddImage(node, "Topping", DragSpriteOf(kind)).node();
  piece.picture_->SetRotation(degrees).SetScale(kLiftedScale);
  return piece;
}

Node& AddPizza(Node& parent) {
  Node& pizza = parent.AddChild("Pizza");
  AddImage(pizza, "Masa", Sprite("cooking_pizza/dough"));
  AddImage(pizza, "Salsa", Sprite("cooking_pizza/sauce"));
  return pizza;
}

}  // namespace recollect
