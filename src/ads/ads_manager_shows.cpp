// The gates that an ad passes on its way to the screen.

#include <utility>

#include "ads/ad_requests.h"
#include "ads/ads_manager.h"
#include "ads/ads_network.h"
#include "ads/format_traits.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

// Takes a wish to show an ad through its checks and, if they pass, hands it to the format's
// network. The full-screen formats end in ShowFullScreen, which marks the format as showing and
// starts a watch on the network's silence; a report of a close or a failed show ends both. The
// banner follows a standing wish, hasToShowBanner_: with no ad loaded, ShowBanner only requests
// one, and OnLoaded shows it if the wish still stands. appPausedInternally_ ties the formats
// together, as leaving for another ad must not bring up an app-open ad on return.
constexpr float kBannerResetSeconds = 0.5f;
/// A full-screen ad pauses the app, so this much game time can pass only if none is on the screen.
constexpr float kSilentShowSeconds = 5;

}  // namespace

// The order counts: GetNetwork needs an adapter for the format, so the network is asked last.
bool AdsManager::IsAdLoaded(AdFormat format) const {
  return IsInitialized() && IsUsingAdFormat(format) && GetNetwork(format).IsAdLoaded(format);
}

bool AdsManager::HasFullScreenIntervalPassed() const {
  // The interval must be exceeded, not just reached: with 30 seconds and a close at 100, a show at
  // 130 is declined and one at 131 passes.
  return RealTime() - lastTimeFullScreenAdShown_ > TimeBetweenFullScreenAdShow();
}

bool AdsManager::WillInterstitialBeShown() const {
  return CurrentAdPhase() != AdPhase::NO_ADS && HasFullScreenIntervalPassed() &&
         IsInterstitialAdLoaded();
}

void AdsManager::ShowInterstitialAd() {
  if (CurrentAdPhase() == AdPhase::NO_ADS || !IsUsingAdFormat(AdFormat::INTERSTITIAL)) return;
  if (!HasFullScreenIntervalPassed()) {
    Log("Max interstitial interval has not been reached. Show interstitial cancelled",
        AdFormat::INTERSTITIAL);
    return;
  }
  ShowFullScreen(AdFormat::INTERSTITIAL);
}

void AdsManager::ShowRewarded(std::function<void()> onReward) {
  // Both rewarded formats share this one slot, which OnAdEvent runs on EarnedReward. An empty
  // callback is skipped there, and OnRewardEarned is raised either way.
  rewardedCallback_ = std::move(onReward);
  ShowFullScreen(AdFormat::REWARDED);
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> onReward) {
  rewardedCallback_ = std::move(onReward);
  ShowFullScreen(AdFormat::REWARDED_INTERSTITIAL);
}

void AdsManager::ShowAppOpenAd() {
  if (!IsUsingAdFormat(AdFormat::APP_OPEN_AD)) return;
  // Reading the flag also clears it, so one internal pause cancels one app-open ad and the next
  // return can show one again.
  if (std::exchange(appPausedInternally_, false)) {
    Log("App paused internally/intentionally. Show AppOpenAd cancelled", AdFormat::APP_OPEN_AD);
    return;
  }
  if (CurrentAdPhase() != AdPhase::NO_ADS) ShowFullScreen(AdFormat::APP_OPEN_AD);
}

void AdsManager::OnPause(bool paused) {
  // The launch is reported as "not paused". A service made after it has no such report to skip.
  if (std::exchange(appJustLaunchedPause_, false) && !paused) return;
  // Counting comes first, so reports before the start-up keep the rhythm too: pause 1, resume 2
  // tries an ad, pause 3, resume 4 tries again.
  if (++appClosedTimes_ % kAppOpenAdFrequency == 0 && IsInitialized()) ShowAppOpenAd();
}

void AdsManager::ShowFullScreen(AdFormat format) {
  if (!IsUsingAdFormat(format) || showing_[format] || !IsInitialized()) return;
  const FormatTraits& traits = TraitsOf(format);
  if (!IsAdLoaded(format)) {
    Log(std::string(traits.notLoaded), format);
    return;
  }
  if (format != AdFormat::APP_OPEN_AD) appPausedInternally_ = true;
  Log(std::string(traits.showing), format);
  // The mark and the watch must be in place before SystemShow. A network that fails within that
  // call would otherwise find showing_ false, and OnFailedToShow would ignore it.
  showing_[format] = true;
  silenceWatches_[format] = StartRoutine(GiveUpOnSilence(format));
  GetNetwork(format).SystemShow(format);
}

Routine AdsManager::GiveUpOnSilence(AdFormat format) {
  co_await Seconds(kSilentShowSeconds);
  // Takes the same path as an adapter's own report, so the mark is cleared, waiting listeners are
  // told and a new ad is requested.
  OnAdEvent(format, AdEvent::FailedToShow,
            {GetAdsNetworkType(format), std::nullopt, "The network did not answer"});
}

void AdsManager::ShowBanner(bool collapsible) {
  constexpr AdFormat kBanner = AdFormat::BANNER;
  if (!IsUsingAdFormat(kBanner)) {
    Log("Not using banners. Show banner cancelled", kBanner);
    return;
  }
  // Recorded before the checks below, so that a banner that cannot be shown yet is still wanted
  // when one loads.
  hasToShowBanner_ = true;
  Log("Banner ENABLED", kBanner);
  if (!IsInitialized() || CurrentAdPhase() == AdPhase::NO_ADS) return;

  currentBanner_ = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  if (!IsAdLoaded(kBanner)) {
    requests_->RequestBanner();
  } else if (!std::exchange(showing_[kBanner], true)) {
    GetNetwork(kBanner).SystemShow(kBanner);
    OnBannerShown.Raise();
  }
}

void AdsManager::HideBanner() {
  constexpr AdFormat kBanner = AdFormat::BANNER;
  if (!IsUsingAdFormat(kBanner)) {
    Log("Not using banners. Hide banner cancelled", kBanner);
    return;
  }
  hasToShowBanner_ = false;
  // A ResetBanner still in its wait would otherwise bring the banner back after this hide.
  bannerReset_.Stop();
  Log("Banner HIDDEN", kBanner);
  if (!IsInitialized() || CurrentAdPhase() == AdPhase::NO_ADS) return;

  currentBanner_ = BannerType::NONE;
  if (!IsAdLoaded(kBanner)) return;
  showing_[kBanner] = false;
  GetNetwork(kBanner).SystemHideBanner();
}

void AdsManager::DestroyBanner() {
  constexpr AdFormat kBanner = AdFormat::BANNER;
  currentBanner_ = BannerType::NONE;
  if (CurrentAdPhase() == AdPhase::NO_ADS) return;
  hasToShowBanner_ = false;
  Log("Banner DISABLED", kBanner);
  if (!IsAdLoaded(kBanner)) return;

  showing_[kBanner] = false;
  GetNetwork(kBanner).SystemDestroy(kBanner);
  // A view that was still loading will never answer.
  requests_->End(kBanner);
}

// DestroyBanner drops the wish and ShowBanner sets it again after the wait, so the banner comes
// back as a normal one even if it was collapsible.
Routine AdsManager::ResetBanner() {
  DestroyBanner();
  co_await Seconds(kBannerResetSeconds);
  ShowBanner(false);
}

float AdsManager::GetBannerHeight() const {
  if (!IsInitialized() || !IsUsingAdFormat(AdFormat::BANNER)) return 0;
  return GetNetwork(AdFormat::BANNER).GetBannerHeight();
}

// Callers must expect null: in the no-ads phase, with the format unused, or before resources and a
// loaded ad exist. The display objects are registered with the network before the resources are
// handed out.
std::shared_ptr<NativeAdResources> AdsManager::GetNativeAdResources(
    const NativeAdDisplayObjects& displayObjects) {
  constexpr AdFormat kNative = AdFormat::NATIVE_AD;
  if (CurrentAdPhase() == AdPhase::NO_ADS || !IsUsingAdFormat(kNative)) return nullptr;
  if (!requests_->nativeAdResources()) {
    Log("Native Ad Resources not created.  Register native ad objects cancelled");
    return nullptr;
  }
  if (!IsInitialized()) return nullptr;
  if (!IsAdLoaded(kNative)) {
    Log(std::string(TraitsOf(kNative).notLoaded), kNative);
    return nullptr;
  }
  GetNetwork(kNative).RegisterNativeAdResources(displayObjects);
  return requests_->nativeAdResources();
}

void AdsManager::ClaimOfflineRewards() {
  LogError("[AdsManager.ClaimOfflineRewards] ADS_PLAYGAP not defined.");
}

}  // namespace recollect
