/*
 * Stops the scheduled rating prompt for good once the player rates or declines, by a stored flag
 * and by leaving the schedule.
 */
#include "shell/rate_popup.h"

#include "ads/ads_manager.h"
#include "engine/runtime.h"
#include "shell/rate_nativo.h"

namespace recollect {

void RatePopup::OnCreate() {
  RemoteConfigPopup::OnCreate();
  rateButton->OnTap(*this, &RatePopup::Rate);
  notShowAgainButton->OnTap(*this, &RatePopup::CloseForever);
  for (const auto& button : closeButtons) button->OnTap(*this, &Popup::Close);
}

void RatePopup::OnStart() {
  // Skipping the base call means the popup never registers, so no moment can open it.
  if (Prefs().GetInt(PP_RateShown) != 1) RemoteConfigPopup::OnStart();
}

void RatePopup::Rate() {
  RateButton::ClickRate();
  CloseForever();
}

void RatePopup::CloseForever() {
  Prefs().SetInt(PP_RateShown, 1);
  Prefs().Save();
  // The stored flag is only read at start; this keeps the popup from opening again in the current
  // run.
  UnsubscribeToEvents();
  Close();
}

void RateButton::ClickRate() {
  AdsManager::Instance->SetAppPausedInternally();
  RateNativo::Instance->Rate();
}

}  // namespace recollect
