// The flow of a level of shining cells: four patterns, each shown, darkened and tapped from memory.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/level_game.h"
#include "games/shining_cells/cell.h"
#include "games/shining_cells/house.h"
#include "games/shining_cells/rules.h"

namespace recollect {

enum class SC_InGameStatus : std::uint8_t { Starting, ShowTime, Playing, TutorialOpened };

class SC_GameManager : public LevelGameOf<SC_Level, SC_InGameStatus> {
 public:
  SC_GameManager();

  Ref<SC_House> house_;
  AudioClip lightsOnClip_{"shining_cells/lights_on"};
  AudioClip correctClip_{"games/right"};
  AudioClip failClip_{"games/wrong"};

 private:
  void InitGame() override;
  void StartRound() override;
  void OnScreenResized() override { LayOutBoard(); }

  void PopulatePanel();
  void LayOutBoard();
  Routine ShowLitCells();
  void TurnOffAllCells();

  void PressCell(SC_Cell& cell);
  void CheckFinal();
  void PrintCellsLeft();

  std::vector<Ref<SC_Cell>> cellsInGame_;
  bool canPressCell_ = false;
  int pressedCells_ = 0;  ///< In this round.
  int errors_ = 0;        ///< In this round, which the first one ends.
  int sumaCeldas = 0;     ///< Lit cells of the finished rounds.
  int sumaErroes = 0;     ///< Wrong taps of the finished rounds.
};

}  // namespace recollect
