/*
 * Holds back a scene's start in two ways: behind a cover while an app-open ad is awaited, or by
 * polling until the ads and Firebase are both initialized. With WaitAndHide, the cover goes when
 * the ad closes or when the wait runs out, and Hide then raises OnInitApp.
 */
#include "ads/launch_gates.h"

#include "ads/ads_manager.h"
#include "analytics/firebase_manager.h"
#include "engine/runtime.h"

namespace recollect {

void AppOpenAdLoading::OnStart() {
  StopApp();
  InitApp();
}

void AppOpenAdLoading::Hide() {
  if (AdsManager::Instance) AdsManager::Instance->OnAppOpenAdClosed.Unsubscribe(*this);
  cover_->Hide();
  InitApp();
}

void AppOpenAdLoading::OnAppOpenAdLoaded() {
  // Stopped first, or the timeout could hide the cover while the ad is on screen.
  wait_.Stop();
  AdsManager::Instance->OnAppOpenAdLoaded.Unsubscribe(*this);
  AdsManager::Instance->ShowAppOpenAd();
}

void AppOpenAdLoading::WaitAndHide(bool isFake, bool appOpenAdLoaded) {
  wait_ = StartRoutine(WaitForAppOpenAd(isFake, appOpenAdLoaded));
}

Routine AppOpenAdLoading::WaitForAppOpenAd(bool isFake, bool appOpenAdLoaded) {
  Show();
  if (!isFake && appOpenAdLoaded) {
    co_await Seconds(1);
    if (AdsManager::Instance) AdsManager::Instance->ShowAppOpenAd();
    co_return;
  }
  co_await Seconds(maxTimeInSeconds);
  if (!isFake && AdsManager::Instance) AdsManager::Instance->OnAppOpenAdLoaded.Unsubscribe(*this);
  Hide();
}

bool MonetizationSystemAwaiter::AreAllSystemsInitilized() {
  return AdsManager::Instance->IsInitialized() && FirebaseManager::Instance->IsInitialized();
}

Routine MonetizationSystemAwaiter::CheckAllSystemsInitialized() {
  const float start = RealTime();
  co_await RealSeconds(minWaitSeconds);
  while (!AreAllSystemsInitilized()) {
    co_await RealSeconds(1);
    // Tested before the next look at the systems, so getting ready during the last sleep still
    // ends in OnTimeOut.
    if (RealTime() - start > maxWaitSeconds) {
      OnTimeOut.Raise();
      co_return;
    }
  }
  OnAllSystemsInitialized.Raise();
}

}  // namespace recollect
