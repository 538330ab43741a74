// The chooser of a streak goal. It asks before a new goal takes the place of a running one.
#pragma once

#include <array>

#include "daily/mountains.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "foundation/popup.h"

namespace recollect {

class DailyGoalPopUp : public Popup {
 public:
  /// Selects the running goal, or the shortest.
  void Init();
  void SetGoalDays(int days);
  void ResetChosenDaily();
  void ClearAnimations() { StopAllTweens(); }
  bool IsOpen() const { return open_; }

  void PressChoose();
  void PressYesConfirmation();
  void PressNoConfirmation() { HideConfirmPopUp(); }

  void OpenAnimation() override;
  void CloseAnimation() override;

  Ref<Graphic> _darkOverlay;
  Ref<Node> _panelTransform;
  Ref<Node> _confirmCanvasGroup;
  Ref<Node> _confirmPanelTransform;
  /// One for each of `kGoalDays`.
  std::array<Ref<Button>, kGoalDays.size()> _goalButtons;
  Ref<Mountains> _mountains;
  /// Of a button's text and face; the chosen button has them the other way round.
  Color _buttonForegroundColor;
  Color _buttonBackgroundColor;
  AudioClip _buttonSound;
  float _durationShow = 0.3f;
  Ease _easeShow = Ease::OutBack;
  float _durationHide = 0.2f;
  Ease _easeHide = Ease::InBack;

 private:
  void OnCreate() override;

  void SelectButton(Button& chosen) const;
  void UnselectAllButtons() const;
  void UpdateMountains(int days) const { _mountains->Show(days); }
  void ShowConfirmPopUp();
  void HideConfirmPopUp();
  Tween AnimateConfirmation(float from, float to, Ease ease);
  Tween AnimatePanel(float from, float to, float fadeSeconds, float seconds, Ease ease);

  int _goalDaysChosen = 0;
  bool open_ = false;
  Tween panelTween_;
  Tween confirmationTween_;
};

DailyGoalPopUp& AddDailyGoalPopUp(Node& parent);

}  // namespace recollect
