// The flow of a level of bouncing balls: four rounds of watching a sequence and repeating it.
#pragma once

#include <cstdint>
#include <vector>

#include "games/bouncing_balls/field.h"
#include "games/bouncing_balls/rules.h"
#include "games/common/level_game.h"

namespace recollect {

enum class BB_InGameStatus : std::uint8_t {
  Starting,  ///< A sequence is being shown, or is about to be.
  ShowTime,  ///< The player's turn.
  Playing,   ///< Never entered, so the tutorial is not offered in a level.
  Ending,
  TutorialOpened,
};

class BB_GameManager : public LevelGameOf<BB_Level, BB_InGameStatus> {
 public:
  BB_GameManager();

  void PressBall(int ball);

  Ref<BB_Field> field_;
  int totalRound = 4;
  float getReadyTime_ = 3;

 private:
  void OnSelectorBuilt() override { SpriteAtlas("bouncing_balls").Prepare(); }
  void InitGame() override;
  void OnPanelShown() override;

  int AddBounce();
  Routine GetReady();
  /// Shows the sequence, and hands the turn to the player.
  Routine TriggerSecuence();
  void FinishRound(bool right);
  /// The next round.
  Routine SiguienteRonda();

  BB_Theme selecteTheme = BB_Theme::Basketball;
  std::vector<int> gameSecuence;  ///< The balls to tap, by number.
  std::size_t tapsInRound_ = 0;
  int currentRound = 1;
  int correctGuesses = 0;       ///< In the whole level, lost rounds included.
  int totalPosibleGuesses = 0;  ///< The taps that the sequences so far have asked for.
};

}  // namespace recollect
