/*
 * Each handler is attached once, on creation, and passes its press on to the audio, language or
 * ads singleton. The sound switch is drawn from the audio manager's state on start and after each
 * toggle, so the popup holds no copy that could drift from it.
 */
#include "shell/settings_popup.h"

#include "ads/ads_manager.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "foundation/localization.h"
#include "platform/device.h"
#include "platform/host.h"
#include "theme/palette.h"

namespace recollect {

void SettingsPopup::OnCreate() {
  Popup::OnCreate();
  moreGamesButton->OnTap(*this, &SettingsPopup::PressMoreGamesButton);
  // The links set the count, so there must be at least as many buttons: `at` throws on a shorter
  // list. The link is copied into the handler.
  for (std::size_t i = 0; i < socialNetworkLinks.size(); ++i) {
    socialNetworkButtons.at(i)->OnTap(*this,
                                      [link = socialNetworkLinks[i]] { PressSocialButton(link); });
  }
  prevLanguage->OnTap(*this, &SettingsPopup::PreviousLanguage);
  nextLanguage->OnTap(*this, &SettingsPopup::NextLanguage);
  audioButton->OnTap(*this, &SettingsPopup::PressSoundButton);
}

void SettingsPopup::OnStart() {
  Popup::OnStart();
  SetAudioButton();
}

void SettingsPopup::PressSoundButton() {
  AudioManager::Instance->ToggleAudio();
  SetAudioButton();
}

void SettingsPopup::SetAudioButton() {
  constexpr float kKnobTravel = 11;
  const bool on = AudioManager::Instance->audioEnabled();
  audioImage->SetSprite(on ? audioOn : audioOff);
  audioSwitch->SetColor(on ? palette::kRight : palette::kQuiet);
  audioSwitch->node().Child(0).SetPosition({on ? kKnobTravel : -kKnobTravel, 0});
}

void SettingsPopup::NextLanguage() { Localization::Instance->NextLanguage(); }

void SettingsPopup::PreviousLanguage() { Localization::Instance->PrevLanguage(); }

void SettingsPopup::PressSocialButton(const std::string& link) {
  // Comes first, because opening the link can send the app to the background.
  AdsManager::Instance->SetAppPausedInternally();
  TheHost().device().OpenUrl(link);
}

}  // namespace recollect
