// The flow of a level of the bomb: four codes, each shown, taken away and then typed.
#pragma once

#include <cstdint>
#include <string>

#include "games/bomb/bomb.h"
#include "games/bomb/keypad.h"
#include "games/bomb/paper.h"
#include "games/bomb/rules.h"
#include "games/common/level_game.h"

namespace recollect {

/// The game never enters `Playing`, and so never offers the tutorial in a level.
enum class B_InGameStatus : std::uint8_t { Starting, ShowTime, Playing, Ending, TutorialOpened };

class B_GameManager : public LevelGameOf<B_Level, B_InGameStatus> {
 public:
  B_GameManager();

  // The keypad calls these; it is locked except between a paper's leaving and that round's answer.
  void PressBombNumberButton(char key);
  void PressBombEraseNumberButton();
  void PressConfirmBombNumberButton();

  Ref<B_Bomb> bomb_;
  Ref<B_Keypad> keypad_;
  Ref<B_Paper> paper_;
  AudioClip botonBomba{"bomb/key"};  ///< A key's sound.
  int letterAmmount = 14;
  int totalRound = 4;
  float reduceTimePerRound = 0.5f;
  float countdownTime_ = 3;

 private:
  void InitGame() override;
  void OnPanelShown() override;

  /// The level counts as begun, for the daily goal, only after this wait.
  Routine Countdown();
  Routine TimeToMemorize();
  Routine NextRound();
  void SetInput(std::string input);

  std::string lettersInUse;
  std::string deactivationNumber;  ///< This round's code.
  std::string inputNumber;
  int currentRound = 0;  ///< The number of papers that have been shown.
};

}  // namespace recollect
