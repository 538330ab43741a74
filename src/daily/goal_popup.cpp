/*
 * Runs the streak goal chooser, from the tap on a goal button to the changed goal. SetGoalDays
 * notes the tapped count and repaints the buttons and the mountain, but DailyManager hears nothing
 * until PressChoose, which may ask a question first, leads to PressYesConfirmation. The panel and
 * the question have a tween each: a new panel animation cuts off the last one, whereas the
 * question ignores requests to show or hide while its tween runs.
 */
#include "daily/goal_popup.h"

#include <algorithm>

#include "daily/daily_manager.h"
#include "engine/text.h"
#include "foundation/audio_manager.h"

namespace recollect {
namespace {

constexpr float kOverlayAlpha = 0.7f;

/// The tint that makes `color` lighter by that much in each channel.
Color TintFor(Color color, float lighter) {
  // The wished channel divided by the present one: 0.5 made lighter by 0.05 gives 0.55 / 0.5 =
  // 1.1. A channel at 0 gets 1, since it cannot be divided by and no factor would lift it.
  const auto factor = [lighter](float channel) {
    return channel > 0 ? std::clamp(channel + lighter, 0.0f, 1.0f) / channel : 1;
  };
  return {factor(color.r), factor(color.g), factor(color.b)};
}

void ChangeButtonColor(Button& button, Color buttonColor, Color textColor) {
  constexpr float kShade = 0.05f;
  button.SetColors(
      {.highlighted = TintFor(buttonColor, kShade), .pressed = TintFor(buttonColor, -kShade)});
  button.tinted()->SetColor(buttonColor);
  for (Text* text : button.node().FindAll<Text>()) text->SetColor(textColor);
}

}  // namespace

void DailyGoalPopUp::OnCreate() {
  Init();
  HandleBackKey(BackLayer::Popup, [this] {
    // Takes the key only while the question is up; otherwise it returns false.
    if (!IsOnTop() || !_confirmCanvasGroup->active()) return false;
    HideConfirmPopUp();
    return true;
  });
}

void DailyGoalPopUp::Init() {
  const int goal = DailyManager::Instance->GetStreakDaysGoal();
  SetGoalDays(goal > 0 ? goal : kGoalDays.front());
}

void DailyGoalPopUp::SetGoalDays(int days) {
  _goalDaysChosen = days;
  SelectButton(*_goalButtons.at(GoalLevelOf(days)));
  UpdateMountains(days);
  // Silent while closed, so neither Init nor a reset just before opening clicks.
  if (open_) AudioManager::Instance->PlaySound(_buttonSound);
}

void DailyGoalPopUp::ResetChosenDaily() { SetGoalDays(kGoalDays.front()); }

void DailyGoalPopUp::SelectButton(Button& chosen) const {
  UnselectAllButtons();
  ChangeButtonColor(chosen, _buttonForegroundColor, _buttonBackgroundColor);
}

void DailyGoalPopUp::UnselectAllButtons() const {
  for (const auto& button : _goalButtons) {
    ChangeButtonColor(*button, _buttonBackgroundColor, _buttonForegroundColor);
  }
}

void DailyGoalPopUp::PressChoose() {
  const DailyManager& daily = *DailyManager::Instance;
  // The question comes only when an unfinished streak is at stake; without one, or with its goal
  // reached, the choice counts at once.
  if (daily.IsCurrentGoal(_goalDaysChosen)) {
    Close();
  } else if (daily.IsStreakRunning() && !daily.HasReachedGoal()) {
    ShowConfirmPopUp();
  } else {
    PressYesConfirmation();
  }
}

void DailyGoalPopUp::PressYesConfirmation() {
  DailyManager::Instance->ChangeGoal(_goalDaysChosen);
  HideConfirmPopUp();
  Close();
}

void DailyGoalPopUp::ShowConfirmPopUp() {
  if (confirmationTween_.IsRunning()) return;
  _confirmCanvasGroup->Show();
  AnimateConfirmation(0, 1, _easeShow);
}

void DailyGoalPopUp::HideConfirmPopUp() {
  if (confirmationTween_.IsRunning()) return;
  AnimateConfirmation(1, 0, _easeHide).Call([this] { _confirmCanvasGroup->Hide(); });
}

Tween DailyGoalPopUp::AnimateConfirmation(float from, float to, Ease ease) {
  // A question that is on its way out takes no more answers.
  _confirmPanelTransform->SetScale(from).SetTakesPointer(to > from);
  confirmationTween_ = StartTween()
                           .Fade(_confirmCanvasGroup->SetOpacity(from), to, _durationShow)
                           .Also()
                           .Scale(*_confirmPanelTransform, to, _durationShow, ease);
  return confirmationTween_;
}

void DailyGoalPopUp::OpenAnimation() {
  open_ = true;
  Popup::OpenAnimation();
  ClearAnimations();
  // A question left from the last opening must not show again.
  _confirmCanvasGroup->Hide();
  AnimatePanel(0, 1, _durationShow * 0.8f, _durationShow, _easeShow);
}

void DailyGoalPopUp::CloseAnimation() {
  // Cleared before the animation, so IsOpen is already false while the panel shrinks.
  open_ = false;
  AnimatePanel(1, 0, _durationHide, _durationHide, _easeHide).Call([this] {
    Popup::CloseAnimation();
  });
}

Tween DailyGoalPopUp::AnimatePanel(float from, float to, float fadeSeconds, float seconds,
                                   Ease ease) {
  panelTween_.Stop();
  // Opening takes the alpha from 0 to 0.7, closing from 0.7 to 0.
  _darkOverlay->SetAlpha(from * kOverlayAlpha);
  const Color dark = _darkOverlay->color().WithAlpha(to * kOverlayAlpha);
  panelTween_ = StartTween()
                    .Recolor(*_darkOverlay, dark, fadeSeconds)
                    .Also()
                    .Scale(_panelTransform->SetScale(from), to, seconds, ease);
  return panelTween_;
}

}  // namespace recollect
