// The flow of a level of risky road: three fields, each shown, cleared of its obstacles and
// crossed.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/level_game.h"
#include "games/risky_road/field.h"
#include "games/risky_road/rules.h"

namespace recollect {

enum class RR_InGameStatus : std::uint8_t { Starting, ShowTime, Playing, TutorialOpened };

class RR_GameManager : public LevelGameOf<RR_Level, RR_InGameStatus> {
 public:
  RR_GameManager();

  Ref<RR_Field> field_;
  Ref<RR_Scenery> scenery_;
  Ref<AudioSource> stepsAS_;  ///< Plays one footstep at a time.
  std::vector<AudioClip> animalStepsClips_;

 private:
  void OnSelectorBuilt() override { SpriteAtlas("risky_road").Prepare(); }
  void InitGame() override;
  void StartRound() override;
  void OnLevelLeft() override;
  void OnScreenResized() override { LayOutBoard(); }

  void PopulatePanel();
  void LayOutBoard();
  Routine ShowObstacles();
  Routine HideObstacles();

  bool TakesInput() const { return canPressCell_ && inGameStatus_ == RR_InGameStatus::Playing; }
  void StartDrag(const RR_Cell& cell);
  void Drag(const RR_Cell& cell);
  void EndDrag();
  /// The finger was taken away without a release: by the tutorial, or a loss of focus.
  void CancelDrag();

  void CheckFinal();

  bool canPressCell_ = false;
  int sumaErrores = 0;  ///< Obstacles on the roads so far.
};

}  // namespace recollect
