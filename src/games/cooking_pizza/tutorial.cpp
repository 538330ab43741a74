/*
 * Plays the game in small on the tutorial's stage, with the same card, ingredients and pizza as
 * the real one but without its manager. `AddPizzaTutorial` builds a kitchen and a worktop, of
 * which one is shown at a time. `Play` then walks through a fixed recipe as a routine: it waits
 * for each card, and then for each piece that the hand carries to the pizza.
 */
#include "games/cooking_pizza/tutorial.h"

#include <array>

#include "engine/grid_layout.h"
#include "games/common/demonstration.h"
#include "games/cooking_pizza/ingredient.h"
#include "games/cooking_pizza/kitchen.h"
#include "games/cooking_pizza/recipe_card.h"

namespace recollect {
namespace {

// The amounts add up to three pieces, and `kSpots` needs a place for each of them. The two entries
// with 0 are decoys, which get a cell but no card.
constexpr std::array<CP_Portion, 4> kTable{{{CP_Ingredients::TOMATE, 2},
                                            {CP_Ingredients::PIÑA, 0},
                                            {CP_Ingredients::ALBAHACA, 1},
                                            {CP_Ingredients::GAMBAS, 0}}};
/// Where the pieces land, from the middle of the pizza.
constexpr std::array<Vec2, 3> kSpots{{{-38, 24}, {36, 30}, {4, -34}}};
constexpr Vec2 kDemoPieceSize{60, 60};

/// The chef tells a recipe of two cards, and the hand makes it.
class CP_TutorialScript : public Demonstration {
 public:
  Ref<Node> kitchen;
  Ref<CP_IngredientAnimScript> card;
  Ref<Node> worktop;
  Ref<Node> wood;  ///< Covers the kitchen's wall while the worktop is shown.
  Ref<Node> table;
  Ref<Node> pieces;
  Ref<Node> doneMark;

 private:
  // It first puts the stage back as it was, as an earlier run may have ended anywhere. A piece
  // still held by the hand isn't under `pieces`, so it is destroyed by itself.
  Routine Play() override {
    if (carried_) carried_->Destroy();
    pieces->DestroyChildren();
    doneMark->SetScale(0);
    ShowWorktop(false);

    Say("CP_tutorial_recipe");
    for (const CP_Portion& portion : kTable) {
      if (portion.neededAmount == 0) continue;
      card->Show(portion);
      // Waits for the clip to end, because the next `Show` uses the same card.
      co_await card->animation->Finished();
    }

    ShowWorktop(true);
    Say("CP_tutorial_drag");
    co_await Seconds(0.5f);
    for (std::size_t cell = 0; cell < kTable.size(); ++cell) {
      // Each drag is awaited, so the hand goes twice to cell 0, once to cell 2, and passes over
      // the decoys.
      for (int piece = 0; piece < kTable[cell].neededAmount; ++piece) co_await DragPiece(cell);
    }

    Say("CP_tutorial_exact");
    HideHand();
    StartTween().Scale(*doneMark, 1, 0.3f, Ease::OutBack);
    co_await Seconds(1.4f);
  }

  // The wood lies under the panel's ground and not on the stage, so it has to be switched along
  // with the worktop.
  void ShowWorktop(bool shown) {
    kitchen->SetActive(!shown);
    worktop->SetActive(shown);
    wood->SetActive(shown);
  }

  Routine DragPiece(std::size_t cell) {
    // A cell's index is also that of its child, since the table gets one ingredient for each entry
    // of `kTable`, in order.
    co_await MoveHandTo(table->Child(cell));
    HandFingerDown();
    carried_ = AddImage(fingertip(), "DemoPiece", DragSpriteOf(kTable[cell].type)).node();
    // First among its siblings, so that it is drawn behind whatever else is at the fingertip.
    carried_->Centre(kDemoPieceSize).SetSiblingIndex(0);
    co_await Seconds(0.2f);

    // Read before the new spot is added: the first piece finds 0 children and takes the first
    // place, the third finds 2 and takes the last.
    const Vec2 place = kSpots.at(pieces->ChildCount());
    // An empty node that marks the landing place: the hand moves to it, and the piece is then
    // handed over to it.
    const Ref<Node> spot = pieces->AddChild("Spot").Centre({0, 0}, place);
    co_await MoveHandTo(spot, 0.7f);
    HandFingerUp();
    carried_->MoveTo(*spot);
    co_await Seconds(0.25f);
  }

  // The piece last picked up; it stays set after the drop, so that the next run can remove it.
  Ref<Node> carried_;
};

}  // namespace

void AddPizzaTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<CP_TutorialScript>();

  AddKitchenWall(panel.ground->node(), "Wall");
  script.wood = AddWoodenTop(panel.ground->node()).Hide();
  script.kitchen = panel.demo->AddChild("DemoKitchen");
  AddImage(*script.kitchen, "DemoChef", Sprite("cooking_pizza/chef_showing"))
      .node()
      .Place(anchor::kBottom, {0, -26}, {148, 185});
  script.card = AddRecipeCard(*script.kitchen, 8);

  script.worktop = panel.demo->AddChild("DemoWorktop").Hide();
  Node& pizza = AddPizza(*script.worktop).Place(anchor::kTop, {0, -12}, {204, 204});
  // Added before the done mark, which therefore shows above the pieces.
  script.pieces = pizza.AddChild("DemoPieces");
  script.doneMark = AddMark(pizza, true, 48).SetPosition({78, 72});
  script.table = script.worktop->AddChild("DemoTable").DockBottom(58, {.bottom = 14});
  // Four cells and three gaps take 4 * 58 + 3 * 2 = 238, which fits the stage's width of 270.
  script.table->Add<GridLayout>(
      Grid{.columns = kTable.size(), .cellSize = {58, 58}, .spacing = {2, 2}});
  for (const CP_Portion& portion : kTable) AddIngredient(*script.table, "DemoIngredient", portion);

  AddHand(script, panel);
}

}  // namespace recollect
