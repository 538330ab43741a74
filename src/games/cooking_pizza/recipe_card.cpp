/*
 * Builds the chef's card and plays it through its single clip. `Show` fills in the picture and the
 * amount and plays "Swipe", which raises `Swiped` as it starts and `Gone` when the card has left.
 * The same card serves the whole recipe: a listener to `Gone` can call `Show` again with the next
 * portion.
 */
#include "games/cooking_pizza/recipe_card.h"

#include <string>

namespace recollect {
namespace {

constexpr Vec2 kCardSize{236, 132};
constexpr float kPictureSize = 108;
constexpr float kTailSize = 26;
constexpr float kSwipeDistance = 150;

// Seconds from the start of the clip: the card has arrived at 0.3, stands still until 2.3 and is
// gone at 2.55.
constexpr float kArrived = 0.3f;
constexpr float kLeaving = kArrived + 2;
constexpr float kGone = kLeaving + 0.25f;

}  // namespace

void CP_IngredientAnimScript::Show(CP_Portion portion) {
  ingredientImage->SetSprite(TableSpriteOf(portion.type));
  ingredientAmount->Set("x" + std::to_string(portion.neededAmount));
  node().Show();
  animation->Play("Swipe");
}

CP_IngredientAnimScript& AddRecipeCard(Node& parent, float top) {
  Node& node = parent.AddChild("RecipeCard").Place(anchor::kTop, {0, -top}, kCardSize).Hide();
  auto& card = node.Add<CP_IngredientAnimScript>();
  node.Add<Slab>(palette::kWhite, 26);
  // A square turned by 45 degrees, whose lower corner sticks out as the point of the bubble.
  AddShape(node, "Tail", palette::kWhite, 4)
      .node()
      .Place(anchor::kBottom, {52, -8}, {kTailSize, kTailSize})
      .SetRotation(45);
  card.ingredientImage = AddImage(node, "Picture", {});
  card.ingredientImage->node().Place(anchor::kLeft, {16, kLip / 2}, {kPictureSize, kPictureSize});
  card.ingredientAmount = AddText(node, "Amount", type::kFigure.Sized(60));
  // The amount gets what the picture leaves: 236 - 108 - 28 = 100.
  card.ingredientAmount->node().DockRight(kCardSize.x - kPictureSize - 28,
                                          {.right = 12, .bottom = kLip});

  card.animation = node.Add<Animator>();
  // The card comes from the right, overshoots a little and leaves to the left. It is transparent
  // at both ends, so its jump back to the start isn't seen.
  card.animation->AddClip("Swipe")
      .Curve("", Property::OffsetX,
             {{0, kSwipeDistance},
              {kArrived, 0, Ease::OutBack},
              {kLeaving, 0},
              {kGone, -kSwipeDistance, Ease::InQuad}})
      .Curve("", Property::Opacity, {{0, 0}, {kArrived / 2, 1}, {kLeaving, 1}, {kGone, 0}})
      .At(0, card, [&card] { card.Swiped.Raise(); })
      .At(kGone, card, [&card] { card.Gone.Raise(); });
  return card;
}

}  // namespace recollect
