/*
 * Keeps the entry to the store dimmed and inactive until the promoted games are ready. Enabling it
 * starts a wait and disabling it ends that wait, while two language events refresh the label. The
 * current scene's name goes into the preferences, where `CrossPromoStoreManager::ClickBackButton`
 * looks it up.
 */
#include "promotion/store_button.h"

#include "engine/runtime.h"
#include "engine/scenes.h"
#include "foundation/localization.h"
#include "promotion/info_loader.h"

namespace recollect {

void CrossPromoStoreButton::OnStart() {
  if (!Localization::Instance) return;
  Localization::Instance->OnChangeLanguage.Subscribe(*this,
                                                     &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::OnEnable() {
  // Comes before `WhenReady`, so that it cannot undo a callback that runs at once.
  SetButton(false);
  CrossPromoInfoLoader::WhenReady(*this, [this] { SetButton(true); });
  SetMoreGamesText();
  Prefs().SetString(Utilities::_PP_backSceneKey, TheScenes().activeName());
  Prefs().Save();
  CrossPromoInfoLoader::OnLanguageChanged.Subscribe(*this,
                                                    &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::OnDisable() {
  CrossPromoInfoLoader::OnLanguageChanged.Unsubscribe(*this);
  CrossPromoInfoLoader::StopWaiting(*this);
}

void CrossPromoStoreButton::SetButton(bool enabled) {
  m_cloudsIMG->SetAlpha(enabled ? 1 : 0.5f);
  m_logoGO->SetActive(enabled);
  m_loadingGO->SetActive(!enabled);
  m_clickable = enabled;
}

void CrossPromoStoreButton::SetMoreGamesText() {
  m_moreGamesText->Set(
      std::string(Utilities::MoreGamesLocalization(CrossPromoInfoLoader::ScreenLanguage())));
}

void CrossPromoStoreButton::ClickOfferwallButton() const {
  if (m_clickable) CrossPromoInfoLoader::Instance->GoToStoreScene(-1, std::nullopt);
}

}  // namespace recollect
