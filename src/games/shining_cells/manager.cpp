/*
 * Runs rounds in which lit windows are shown, darkened and then tapped from memory. StartRound
 * clears the counts of the round and deals new cells, and ShowLitCells leads through the show time
 * to TurnOffAllCells, which opens input. PressCell counts a tap and CheckFinal decides whether it
 * ends the round. pressedCells_ and errors_ last for one round, while sumaCeldas and sumaErroes
 * add up over the level.
 */
#include "games/shining_cells/manager.h"

#include "engine/runtime.h"
#include "games/common/aspect_factor.h"

namespace recollect {

SC_GameManager::SC_GameManager()
    : LevelGameOf({.game = MemoryGames::ShiningCells, .prefix = "SC", .numRondas = 4}) {}

void SC_GameManager::InitGame() {
  sumaCeldas = 0;
  sumaErroes = 0;
  StartedPlaying();
}

void SC_GameManager::StartRound() {
  inGameStatus_ = SC_InGameStatus::Starting;
  canPressCell_ = false;
  pressedCells_ = 0;
  errors_ = 0;
  Prompt("TC_memorize");
  PopulatePanel();
  StartRoutine(ShowLitCells());
}

void SC_GameManager::PopulatePanel() {
  Node& container = house_->cellContainer_->node();
  container.DestroyChildren();
  // The old Refs go with their nodes, and the names below count from Cell_0 again.
  cellsInGame_.clear();
  for (const bool lit : DealLitCells(level(), Rng())) {
    SC_Cell& cell = AddWindowCell(container, "Cell_" + std::to_string(cellsInGame_.size()));
    cell.Deal(lit);
    cell.button_->OnTap(cell, [this, &cell] { PressCell(cell); });
    cellsInGame_.emplace_back(cell);
  }
  LayOutBoard();
}

void SC_GameManager::LayOutBoard() {
  house_->FitAround(level().Side(),
                    SC_CellResizer::ComputeCellSize(level().panelMode_, AspectFactor()));
}

Routine SC_GameManager::ShowLitCells() {
  co_await Seconds(kLeadInSeconds);
  for (const auto& cell : cellsInGame_) cell->ShowValueToMemorize();
  PlaySound(lightsOnClip_);
  inGameStatus_ = SC_InGameStatus::ShowTime;
  co_await CountDown(static_cast<float>(level().showTime_));
  TurnOffAllCells();
}

void SC_GameManager::TurnOffAllCells() {
  for (const auto& cell : cellsInGame_) cell->TurnOff();
  PlayTick();
  inGameStatus_ = SC_InGameStatus::Playing;
  canPressCell_ = true;
  PrintCellsLeft();
  OfferTutorial();
}

void SC_GameManager::PressCell(SC_Cell& cell) {
  // A second tap on a cell is dropped, so pressedCells_ counts different cells.
  if (!canPressCell_ || inGameStatus_ != SC_InGameStatus::Playing || cell.IsPressed()) return;
  cell.Press();
  PlaySound(cell.IsLit() ? correctClip_ : failClip_);
  ++pressedCells_;
  if (!cell.IsLit()) ++errors_;
  PrintCellsLeft();
  CheckFinal();
}

void SC_GameManager::CheckFinal() {
  // One wrong tap ends the round. Without errors the counted taps all hit lit cells, so reaching
  // litCells_ means that all are found. With 5 lit, three right taps and a wrong one end the round
  // and leave 2 for ShowIfMissed.
  if (pressedCells_ != level().litCells_ && errors_ == 0) return;
  canPressCell_ = false;
  for (const auto& cell : cellsInGame_) cell->ShowIfMissed();
  // Adds all the lit cells of the round, found or not.
  sumaCeldas += level().litCells_;
  sumaErroes += errors_;
  if (IsLastRound()) return FinishLevel(ShiningCellsScore(sumaCeldas, sumaErroes));
  GoToNextRound(errors_ == 0);
}

void SC_GameManager::PrintCellsLeft() { Prompt("SC_cellsleft", level().litCells_ - pressedCells_); }

}  // namespace recollect
