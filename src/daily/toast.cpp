/*
 * Slides a card in when the daily progress becomes full, and out again after a pause. A flag holds
 * it to one showing until the next fresh start clears it.
 */
#include "daily/toast.h"

#include "daily/daily_manager.h"
#include "engine/canvas.h"
#include "engine/pointer_target.h"
#include "theme/pieces.h"

namespace recollect {

void DailyCompletedNotification::OnCreate() {
  // Read before anything moves the card, since this is where it returns to after each showing.
  _originalPosition = _notificationTransform->position();
  DailyManager& daily = *DailyManager::Instance;
  daily.OnProgressFull.Subscribe(*this, &DailyCompletedNotification::ShowNotification);
  daily.OnFreshStart.Subscribe(*this, &DailyCompletedNotification::ResetNotitication);
}

void DailyCompletedNotification::ShowNotification() {
  if (_notificationShown || DailyManager::Instance->IsTodaysDailyAlreadyCompleted()) return;
  _notificationShown = true;
  Node& toast = _notificationTransform->Show();
  // With the default times the card is on its way or in place for 0.5 + 1 + 0.5 = 2 seconds.
  StartTween()
      .Move(toast, _targetPosition, _animDuration, _easeShow)
      .Wait(_stayOnScreenDuration)
      .Move(toast, _originalPosition, _animDuration, _easeHide)
      .Call([this] { _notificationTransform->Hide(); });
}

void AddDailyToast(Node& root) {
  constexpr Vec2 kSize{283, 68};
  auto& notification = root.AddChild("DailyToast").Add<DailyCompletedNotification>();
  notification.node().Add<Canvas>(order::kToast);
  Node& toast = AddCard(notification.node(), "Toast", palette::kRight).Hide();
  toast.Add<PointerTarget>(Catch::Drawn);
  // Raised by its own height, the card has its lower edge at the top of the screen.
  toast.Place(anchor::kTop, {0, kSize.y}, kSize);
  AddImage(toast, "Picture", Sprite("daily/summit")).node().Place(anchor::kLeft, {10, 2}, {48, 48});
  AddLabel(toast, "Message", "daily_toast", type::kHeading.Colored(palette::kWhite))
      .node()
      .Fill({66, 10, 2, 6});
  notification._notificationTransform = toast;
  // Six units below the top edge, so the card travels from 68 down to -6.
  notification._targetPosition = {0, -6};
}

}  // namespace recollect
