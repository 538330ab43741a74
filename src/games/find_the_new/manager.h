// The flow of a level of find the new: one look, the curtain, and one grid to tap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/grid_layout.h"
#include "games/common/level_game.h"
#include "games/find_the_new/card.h"
#include "games/find_the_new/rules.h"

namespace recollect {

enum class FN_InGameStatus : std::uint8_t { ShowTime, Playing, Starting, TutorialOpened };

class FN_GameManager : public LevelGameOf<FN_Level, FN_InGameStatus> {
 public:
  FN_GameManager();

  /// The curtain has closed: the play grid takes the place of the shown pictures.
  void ChangeToGame();

  Ref<GridLayout> cardContainer_;
  Ref<Node> BlueFade_;
  AudioClip curtainClip_{"find_the_new/curtain"};
  AudioClip correctClip_{"games/right"};
  AudioClip failClip_{"games/wrong"};

 private:
  void OnSelectorBuilt() override;
  void InitGame() override;
  void OnLevelLeft() override;
  void OnScreenResized() override { LayOutBoard(); }

  void PopulateShowPanel();
  void PopulatePanel();
  void LayOutBoard();
  Routine StartingCR();
  Routine Countdown();

  void PressCard(FN_Card& card);
  void ComputeFinalScore();

  /// Shuffled for each level: first the shown pictures, then the new ones.
  std::vector<Sprite> cardSprites_;
  bool canPressCard_ = false;
  int solvedCards_ = 0;
  int cardsToSolve_ = 0;
};

}  // namespace recollect
