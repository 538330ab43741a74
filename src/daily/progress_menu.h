// The overlay that shows how the streak stands: the climb, the mascot, and today's goal in words.
#pragma once

#include "daily/mountains.h"

namespace recollect {

class DailyGoalPopUp;

class DailyProgressMenu : public Component {
 public:
  /// Each is refused while the other's animation runs.
  void ShowMenu();
  void HideMenu();

  Ref<Node> _canvasDailyProgress;
  Ref<Node> _moveUpTransform;
  /// Active while the chooser can be seen.
  Ref<Node> _DailyGoalPopup;
  Ref<Mountains> _mountains;
  float _showDuration = 0.5f;
  float _showScrollDuration = 0.8f;
  float _hideDuration = 0.3f;

 private:
  void OnCreate() override;
  void UpdateMountainBackground();

  Tween animation_;
};

DailyProgressMenu& AddDailyProgressMenu(Node& parent, DailyGoalPopUp& chooser);

}  // namespace recollect
