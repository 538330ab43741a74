// Everything that the ads service announces.
#pragma once

#include <string>

#include "ads/ad_types.h"
#include "engine/signal.h"

namespace recollect {

struct AdsNotifications {
  /// Raised once; then it forgets its subscribers.
  Signal<> OnConsentProcessCompleted;
  Signal<> OnConsentFormModificationEnabled;
  Signal<AdPhase> OnAdPhaseChanged;
  /// A line of the service's log and the format that it is about, or `NONE`.
  Signal<const std::string&, AdFormat> OnLogSent;
  Signal<const AdRevenueData&> OnPaidEvent;

  Signal<> OnBannerLoaded;
  Signal<> OnBannerFailedToLoad;
  Signal<> OnBannerShown;
  Signal<> OnBannerClicked;
  Signal<> OnBannerImpression;

  Signal<> OnInterstitialLoaded;
  Signal<> OnInterstitialClosed;
  /// Whoever waits for `OnInterstitialClosed` must hear this too: no close will follow.
  Signal<> OnInterstitialFailedToShow;
  Signal<> OnInterstitialClicked;
  Signal<> OnInterstitialImpression;

  Signal<> OnRewardEarned;

  Signal<> OnRewardedLoaded;
  Signal<> OnRewardedClosed;
  Signal<> OnRewardedClicked;
  Signal<> OnRewardedImpression;

  Signal<> OnRewardedInterstitialLoaded;
  Signal<> OnRewardedInterstitialClosed;
  Signal<> OnRewardedInterstitialClicked;
  Signal<> OnRewardedInterstitialImpression;

  Signal<> OnAppOpenAdLoaded;
  Signal<> OnAppOpenAdClosed;
  Signal<> OnAppOpenAdClicked;
  Signal<> OnAppOpenAdImpression;

  Signal<> OnNativeAdLoaded;
  Signal<> OnNativeAdClosed;
  Signal<> OnNativeAdClicked;
  Signal<> OnNativeAdImpression;
};

}  // namespace recollect
