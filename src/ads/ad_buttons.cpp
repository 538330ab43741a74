/*
 * Carries taps on to the ads service, the device and the scene loader; `AdsManager::Instance` must
 * be set before `OnStart` runs or an ad button is tapped.
 */
#include "ads/ad_buttons.h"

#include "ads/ads_manager.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {

void ModifyConsentButton::OnStart() {
  AdsManager& ads = *AdsManager::Instance;
  button_->OnTap(ads, &AdsManager::ShowConsentForm);
  button_->node().SetActive(ads.IsConsentFormModificationEnabled());
  // The form may become modifiable after this start, so a button hidden above still appears then.
  ads.OnConsentFormModificationEnabled.Subscribe(*this, [this] { button_->node().Show(); });
}

void LinkButton::OnClick() {
  AdsManager::Instance->SetAppPausedInternally();
  TheHost().device().OpenUrl(url_);
}

void ShowInterstitialButton::OnCreate() {
  button_->OnTap(*this, [] { AdsManager::Instance->ShowInterstitialAd(); });
}

void TestButtonGoToScene::OnClick() { TheScenes().Load(sceneToGo); }

}  // namespace recollect
