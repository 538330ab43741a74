// The flow of a level of tap colours: a countdown, then phase after phase of watching and
// repeating, until the last phase or the first wrong tap.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/level_game.h"
#include "games/tap_colors/panel.h"
#include "games/tap_colors/rules.h"

namespace recollect {

enum class TC_InGameStatus : std::uint8_t {
  Countdown,
  ModelSequence,
  Playing,
  EndAnimation,
  TutorialOpened,
};

class TC_GameManager : public LevelGameOf<TC_Level, TC_InGameStatus> {
 public:
  TC_GameManager();

  Ref<Node> canvasGamePanel_;
  AudioClip errorClip_{"games/wrong"};
  float getReadyTime_ = 3;
  float preModelSequenceTime_ = 1;
  float modelSequence_LightTime_ = 1;
  float modelSequence_DarkTime_ = 1;
  float colorPressLightTime_ = 0.2f;
  float discoLightTIme_ = 0.2f;

 private:
  void OnSelectorBuilt() override;
  void InitGame() override;
  void OnScreenResized() override { SetWinAnimationCurves(); }
  /// A wrong tap loses the level, however late it comes.
  bool Won() const override { return score_ == kBestScore; }
  std::string EndTextCode() const override;

  void SetGamePanel();
  /// Also puts the panel where the win clip starts.
  void SetWinAnimationCurves();
  Routine Countdown();
  /// Begins the next phase: a pause, and then its colours.
  Routine MemorizePreTime();
  Routine ShowNextSequenceColor();
  void PlayersTurn();

  bool TakesTaps() const;
  void PressButton(TC_ColorButtonScript& button);
  void PressColor(TC_GameColors color);
  void GoodSequence();
  void ComputeFinalScore();

  Ref<TC_GamePanel> panel_;
  std::vector<TC_GameColors> sequence_;
  int correctTaps_ = 0;          ///< Over all phases.
  int sequenceIndex_ = -1;       ///< Of the colour that is being shown, or is to be tapped next.
  int currentSequenceMax_ = -1;  ///< Of the last colour of this phase.
};

}  // namespace recollect
