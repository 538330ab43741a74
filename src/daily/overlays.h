// The three announcements of the daily goal: a day completed, the goal reached, the streak lost.
#pragma once

#include "engine/audio_source.h"
#include "engine/particles.h"
#include "engine/signal.h"

namespace recollect {

/// Covers the menu at once, unseen while the bar below fills, and then fades in.
class DailyOverlay : public Component {
 public:
  /// Each is refused while the other's animation runs.
  void ShowMenu();
  void HideMenu();
  bool IsShowing() const;

  Signal<> Shown;
  Signal<> Hidden;

  Ref<Node> _canvasObject;
  /// Takes the pointer only once it can be seen.
  Ref<Node> _content;
  Ref<Particles> _particles;
  AudioClip _soundClip;
  float _showDuration = 0.5f;
  float _hideDuration = 0.3f;
  float _showDelay = 2;

 private:
  void OnCreate() override;
  void FinishShowing();
  void FinishHiding();

  bool _isAnimating = false;
};

using DailyDayCompletedMenu = DailyOverlay;
using DailyCompletedMenu = DailyOverlay;
using DailyFailedMenu = DailyOverlay;

DailyDayCompletedMenu& AddDayCompletedMenu(Node& parent);
DailyCompletedMenu& AddGoalReachedMenu(Node& parent);
DailyFailedMenu& AddStreakLostMenu(Node& parent);

}  // namespace recollect
