// The daily goal's entry on the menu: an invitation, today's progress, or a day that is done.
#pragma once

#include "engine/graphic.h"
#include "engine/signal.h"

namespace recollect {

class DailyMainMenuPanel : public Component {
 public:
  void UpdateScreen();
  void SwitchToProgressScreen() { SwitchToScreen(*_progressScreen); }

  void PressMainMenuPanel() { Pressed.Raise(); }
  void OnHoverEnter() { TintButton(originalColor.Darkened(darkenFactor)); }
  void OnHoverExit() { TintButton(originalColor); }

  Signal<> Pressed;

  Ref<Node> _chooseDailyScreen;
  Ref<Node> _progressScreen;
  Ref<Node> _dayCompletedScreen;
  Ref<Graphic> buttonImage;
  float darkenFactor = 0.8f;
  float tweenDuration = 0.15f;

 private:
  void OnCreate() override;
  void OnStart() override;
  /// Midnight may pass while the menu is open.
  Routine CheckEachMidnight();
  void SwitchToScreen(const Node& screen) const;
  void TintButton(Color color);

  Color originalColor;
  Tween tint_;
};

DailyMainMenuPanel& AddDailyMainMenuPanel(Node& column);

}  // namespace recollect
