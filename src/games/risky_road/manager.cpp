/*
 * Carries each round from a timed look at the field to a judged road. StartRound blocks input and
 * fills the board, then ShowObstacles and HideObstacles wait out the lead-in and the show time
 * before input opens. From then on the pointer events of the cells drive StartDrag, Drag and
 * EndDrag. A road that ends on a goal goes to CheckFinal, which adds to sumaErrores and ends the
 * round or the level.
 */
#include "games/risky_road/manager.h"

#include "engine/random.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "games/common/aspect_factor.h"
#include "games/common/game_screen.h"

namespace recollect {
namespace {

// Of the panel beside the result.
constexpr ByAspect kEndY{44, -13};
constexpr ByAspect kEndScale{0.8f, 0.6f};

}  // namespace

// The round count shares its constant with the size of RR_Level::cells_, so each round has a
// layout.
RR_GameManager::RR_GameManager()
    : LevelGameOf({.game = MemoryGames::RiskyRoad,
                   .prefix = "RR",
                   .numRondas = kRoadRounds,
                   .tutorialAtEnd = true}) {}

void RR_GameManager::InitGame() {
  sumaErrores = 0;
  StartedPlaying();
}

void RR_GameManager::OnLevelLeft() { AudioManager::Instance->StopManualSound(*stepsAS_); }

void RR_GameManager::StartRound() {
  inGameStatus_ = RR_InGameStatus::Starting;
  canPressCell_ = false;
  Prompt("TC_memorize");
  PopulatePanel();
  StartRoutine(ShowObstacles());
}

void RR_GameManager::PopulatePanel() {
  const RR_Layout layout = LevelModifier(level().cells_.at(rondaAct - 1), level().Side(), Rng());
  const RR_ThemeArt art = ArtOf(static_cast<RR_Theme>(Rng().Range(0, kRoadThemeCount)));
  scenery_->Show(art);
  field_->Populate(layout, level().Side(), art, Rng());
  // Populate has made new cells, so each round subscribes anew. The lambdas copy the Ref and do
  // not depend on the vector entry.
  for (const auto& cell : field_->cells()) {
    PointerTarget& target = *cell->target_;
    target.Pressed.Subscribe(*this, [this, cell] { StartDrag(*cell); });
    target.Entered.Subscribe(*this, [this, cell] { Drag(*cell); });
    target.Released.Subscribe(*this, &RR_GameManager::EndDrag);
    target.Cancelled.Subscribe(*this, &RR_GameManager::CancelDrag);
  }
  LayOutBoard();
}

void RR_GameManager::LayOutBoard() {
  const float k = AspectFactor();
  field_->SetCellSize(RR_CellResizer::ComputeCellSize(level().panelMode_, k));
  WinClip()
      .Curve(kPanelPath, Property::Y, {{0, 0}, {1, kEndY.At(k)}})
      .Curve(kPanelPath, Property::Scale, {{0, 1}, {1, kEndScale.At(k)}});
}

Routine RR_GameManager::ShowObstacles() {
  co_await Seconds(kLeadInSeconds);
  inGameStatus_ = RR_InGameStatus::ShowTime;
  co_await HideObstacles();
}

Routine RR_GameManager::HideObstacles() {
  co_await CountDown(static_cast<float>(level().showTime_));
  PlayTick();
  field_->HideObstacles();
  Prompt("");
  inGameStatus_ = RR_InGameStatus::Playing;
  canPressCell_ = true;
  OfferTutorial();
}

void RR_GameManager::StartDrag(const RR_Cell& cell) {
  if (TakesInput() && cell.type() == RR_CellType::Character) field_->StartRoad(cell.index());
}

void RR_GameManager::Drag(const RR_Cell& cell) {
  // StepTo changes the road inside the test and IsPlaying comes after it, so the road follows the
  // finger even while a footstep still sounds.
  if (!TakesInput() || !field_->StepTo(cell.index()) || stepsAS_->IsPlaying()) return;
  AudioManager::Instance->PlayManualSound(Rng().Pick(animalStepsClips_), *stepsAS_, false);
}

void RR_GameManager::EndDrag() {
  if (!TakesInput() || !field_->HasRoad()) return;
  // A road let go short of a goal costs nothing: it is discarded and the round goes on.
  if (!field_->RoadEndsOnGoal()) return field_->DiscardRoad();
  canPressCell_ = false;
  CheckFinal();
}

void RR_GameManager::CancelDrag() {
  // Tests canPressCell_ alone, so an unfinished road also goes when the status is not Playing, but
  // one that EndDrag has accepted stays.
  if (canPressCell_) field_->DiscardRoad();
}

void RR_GameManager::CheckFinal() {
  const int errors = field_->RevealObstacles();
  sumaErrores += errors;
  if (IsLastRound()) {
    return FinishLevel(RiskyRoadScore(sumaErrores, level().obstacles_));
  }
  GoToNextRound(errors == 0);
}

}  // namespace recollect
