// Tells the player, in the middle of a game, that today's goal has just been met.
#pragma once

#include "engine/node.h"

namespace recollect {

class DailyCompletedNotification : public Component {
 public:
  /// Once, and not for a day whose completion is already recorded.
  void ShowNotification();
  void ResetNotitication() { _notificationShown = false; }

  /// Rests above the screen.
  Ref<Node> _notificationTransform;
  Vec2 _targetPosition{0, 0};
  float _animDuration = 0.5f;
  float _stayOnScreenDuration = 1;
  Ease _easeShow = Ease::OutBack;
  Ease _easeHide = Ease::InBack;

 private:
  void OnCreate() override;

  Vec2 _originalPosition{0, 0};
  bool _notificationShown = false;
};

void AddDailyToast(Node& root);

}  // namespace recollect
