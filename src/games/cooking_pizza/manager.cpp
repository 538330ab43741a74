/*
 * Runs the rounds of a level: it deals the table, counts down, shows the recipe card by card, lets
 * the player drag pieces, and scores them. Much of the flow comes back through events: each card
 * that is gone calls `ShowNextIngredient`, the last one starts the transition, and that calls
 * `HideChef`, which opens play. `inGameStatus_` decides whether a drag may begin. The two sums run
 * through the whole level, while the other counters start again each round.
 */
#include "games/cooking_pizza/manager.h"

#include "engine/random.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"

namespace recollect {
namespace {

constexpr float kMusicVolume = 0.6f;
constexpr float kMusicFadeSeconds = 0.3f;
/// The height of the table's panel beyond that of its cells.
constexpr float kTableRim = 8;

}  // namespace

CP_GameManager::CP_GameManager()
    : LevelGameOf({.game = MemoryGames::CookingPizza,
                   .prefix = "CP",
                   .numRondas = 3,
                   .ending = Ending::Panels,
                   .stopsMusicAtEnd = true}) {}

void CP_GameManager::OnSelectorBuilt() {
  allIngredients_ = AllIngredients();
  italianBackgreoundMusicClip_.Prepare();
}

void CP_GameManager::InitGame() {
  sumaIngredientesBien = 0;
  sumaIngredientesNecesarios = 0;
}

void CP_GameManager::StartRound() {
  inGameStatus_ = CP_InGameStatus::Starting;
  ingredientToShow_ = 0;
  correctIngredientsInPizza_ = 0;
  Chef->Show();
  ingredientsPanel->Hide();
  pizza_->node().Hide();
  CreateLevel();
  StartRoutine(Countdown());
}

// The level can be left while a card or the cloth is on the screen, so both are taken away here.
void CP_GameManager::OnLevelLeft() {
  ingredientAnimationScript_->Hide();
  FadeChefToPizza->Hide();
}

// Clears the last round's buttons and pieces before it deals again. Only ingredients with an
// amount enter `recipe_`, so a decoy gets a button but no card.
void CP_GameManager::CreateLevel() {
  Node& table = ingredientsContainer->node();
  table.DestroyChildren();
  dragIngredientsContainer->DestroyChildren();
  recipe_.clear();
  totalIngredientsToPut_ = 0;
  for (const CP_Portion& portion : DealTable(level(), allIngredients_, Rng())) {
    CP_Ingredient& ingredient =
        AddIngredient(table, "Ingredient_" + std::to_string(table.ChildCount()), portion);
    ingredient.button_->Pressed.Subscribe(*this, [this, &ingredient] { StartDrag(ingredient); });
    ingredient.button_->Released.Subscribe(*this, [this, &ingredient] { EndDrag(ingredient); });
    ingredient.button_->Cancelled.Subscribe(*this, &CP_GameManager::CancelDrag);
    if (portion.neededAmount > 0) recipe_.push_back(portion);
    totalIngredientsToPut_ += portion.neededAmount;
  }
  sumaIngredientesNecesarios += totalIngredientsToPut_;
  LayOutBoard();
}

// Runs for a new round and again when the screen is resized, which is why pieces already on the
// pizza are rescaled too. With cells of 48 the table is 2 * 48 + 8 = 104 high, and the pizza's
// centre moves up by 52 + 4 = 56 to sit in the space above it.
void CP_GameManager::LayOutBoard() {
  const float k = AspectFactor();
  const float cell = kTableCellSize.WholeAt(k);
  Grid& grid = ingredientsContainer->Edit();
  grid.columns = level().ingredientsInTable_ / kTableRows;
  grid.cellSize = {cell, cell};

  const float tableHeight = kTableRows * cell + kTableRim;
  ingredientsPanel->DockBottom(tableHeight);
  pizza_->node().Centre(Vec2{kPizzaSize.At(k)}, {0, tableHeight / 2 + kTableRim / 2});
  for (Node* piece : dragIngredientsContainer->Children()) piece->SetScale(kPieceScale.At(k));
}

Routine CP_GameManager::Countdown() {
  Prompt("TC_getready");
  co_await CountDown(countdownTime_);
  PlayTick();
  AudioManager::Instance->PlayMusic(italianBackgreoundMusicClip_, kMusicVolume, kMusicFadeSeconds);
  inGameStatus_ = CP_InGameStatus::ShowTime;
  Prompt("TC_memorize");
  ShowNextIngredient();
  StartedPlaying();
}

// Called once by `Countdown` and then after each card. With a recipe of two, the first two calls
// show cards and the third finds the index at the end and starts the transition.
void CP_GameManager::ShowNextIngredient() {
  if (ingredientToShow_ < recipe_.size()) {
    ingredientAnimationScript_->Show(recipe_[ingredientToShow_++]);
  } else {
    ingredientAnimationScript_->Hide();
    FadeChefToPizza->Show();
  }
}

// Called while the cloth covers the screen, so that the swap isn't seen. Until the status changes
// here, a press on an ingredient does nothing.
void CP_GameManager::HideChef() {
  Chef->Hide();
  ingredientsPanel->Show();
  pizza_->node().Show();
  inGameStatus_ = CP_InGameStatus::Playing;
  Prompt("TC_repeat");
  OfferTutorial();
}

void CP_GameManager::StartDrag(CP_Ingredient& ingredient) {
  // One piece at a time: a second finger can't start another drag.
  if (inGameStatus_ != CP_InGameStatus::Playing || draggingIngredient_) return;
  draggedFrom_ = ingredient;
  draggingIngredient_ =
      AddDraggingIngredient(*dragIngredientsContainer, ingredient.type_, Rng().Between(0, 360));
  draggingIngredient_->node().SetScale(kPieceScale.At(AspectFactor()));
  PlaySound(pickClip_);
}

// Only the ingredient that began the drag can end it. The reference is emptied first, so that each
// way out leaves the game ready for another drag. A piece released beside the pizza is destroyed
// and doesn't count as used.
void CP_GameManager::EndDrag(CP_Ingredient& ingredient) {
  if (!draggingIngredient_ || draggedFrom_ != &ingredient) return;
  CP_DraggingIngredient& piece = *std::exchange(draggingIngredient_, nullptr);
  if (!pizza_->IsHovered()) return piece.node().Destroy();
  piece.Drop();
  ++ingredient.timesUsed_;
  CheckFinal(ingredient, piece);
}

void CP_GameManager::CancelDrag() {
  if (!draggingIngredient_ || !draggedFrom_) return;
  std::exchange(draggingIngredient_, nullptr)->ReturnTo(draggedFrom_->node());
}

void CP_GameManager::CheckFinal(const CP_Ingredient& ingredient, CP_DraggingIngredient& piece) {
  // The piece is already counted in `timesUsed_`. Where 2 are needed the third is wrong, and for a
  // decoy, which needs 0, the first is. One wrong piece ends the round, but the right ones before
  // it still count.
  if (ingredient.timesUsed_ > ingredient.neededAmount_) {
    PlaySound(wrongIngredientClip_);
    piece.MarkWrong();
    return FinishRound();
  }
  PlaySound(correctIngredientClip_);
  // Wrong pieces never get this far, so the totals meet only when each ingredient has its exact
  // amount.
  if (++correctIngredientsInPizza_ == totalIngredientsToPut_) FinishRound();
}

void CP_GameManager::FinishRound() {
  // Set before anything else, so that no further drag can begin.
  inGameStatus_ = CP_InGameStatus::Ending;
  sumaIngredientesBien += correctIngredientsInPizza_;
  Prompt("");
  if (IsLastRound()) {
    FinishLevel(PizzaScore(sumaIngredientesBien, sumaIngredientesNecesarios));
    return PlaySound(IsWon(score_) ? mammamiaClip_ : oopsClip_);
  }
  GoToNextRound(correctIngredientsInPizza_ == totalIngredientsToPut_);
}

}  // namespace recollect
