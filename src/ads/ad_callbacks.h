// The reports that an adapter makes to the ads service. One that relays several formats alike calls
// `OnAdEvent`; the others are the same reports, each under a name of its own.
#pragma once

#include "ads/ad_types.h"

namespace recollect {

// Funnels the named reports into one virtual method, so a receiver overrides a single point and
// tells the cases apart by format and event. The named methods are not virtual: they fix those two
// values and pass the info on by reference. The class keeps no state and enforces no order between
// reports, so a receiver must itself cope with one that comes late or twice.
class AdCallbacks {
  using enum AdEvent;
  using enum AdFormat;
  using Info = const AdCallbackInfo&;

 public:
  // Virtual so that a receiver can be deleted through a pointer to this class.
  virtual ~AdCallbacks() = default;

  // `BannerOnClickedEvent(info)`, for instance, arrives here as `OnAdEvent(BANNER, Clicked,
  // info)`. The info belongs to the caller, so an override that needs it after returning has to
  // copy it.
  virtual void OnAdEvent(AdFormat format, AdEvent event, Info info) = 0;

  // There is no `EarnedReward` forwarder for banners; just the two rewarded formats have one.
  void BannerOnLoadedEvent(Info info) { OnAdEvent(BANNER, Loaded, info); }
  void BannerOnLoadFailedEvent(Info info) { OnAdEvent(BANNER, FailedToLoad, info); }
  void BannerOnShowEvent(Info info) { OnAdEvent(BANNER, Shown, info); }
  void BannerOnFailedToShowEvent(Info info) { OnAdEvent(BANNER, FailedToShow, info); }
  void BannerOnImpressionRecordedEvent(Info info) { OnAdEvent(BANNER, Impression, info); }
  void BannerOnClickedEvent(Info info) { OnAdEvent(BANNER, Clicked, info); }
  void BannerOnClosedEvent(Info info) { OnAdEvent(BANNER, Closed, info); }

  void InterstitialOnLoadedEvent(Info info) { OnAdEvent(INTERSTITIAL, Loaded, info); }
  // The method names do not follow one pattern: this one lacks the `Event` ending, and load
  // failures are spelled both `LoadFailed` and `FailedToLoad`. They all arrive as
  // `AdEvent::FailedToLoad`, so a receiver need not care.
  void InterstitialOnLoadFailed(Info info) { OnAdEvent(INTERSTITIAL, FailedToLoad, info); }
  void InterstitialOnShowEvent(Info info) { OnAdEvent(INTERSTITIAL, Shown, info); }
  void InterstitialOnFailedToShowEvent(Info info) { OnAdEvent(INTERSTITIAL, FailedToShow, info); }
  void InterstitialOnImpressionRecordedEvent(Info info) {
    OnAdEvent(INTERSTITIAL, Impression, info);
  }
  void InterstitialOnClickedEvent(Info info) { OnAdEvent(INTERSTITIAL, Clicked, info); }
  void InterstitialOnClosedEvent(Info info) { OnAdEvent(INTERSTITIAL, Closed, info); }

  void RewardedOnLoadedEvent(Info info) { OnAdEvent(REWARDED, Loaded, info); }
  void RewardedOnFailedToLoadEvent(Info info) { OnAdEvent(REWARDED, FailedToLoad, info); }
  void RewardedOnShowEvent(Info info) { OnAdEvent(REWARDED, Shown, info); }
  void RewardedOnFailedToShowEvent(Info info) { OnAdEvent(REWARDED, FailedToShow, info); }
  void RewardedOnImpressionRecordedEvent(Info info) { OnAdEvent(REWARDED, Impression, info); }
  void RewardedOnClickedEvent(Info info) { OnAdEvent(REWARDED, Clicked, info); }
  void RewardedOnClosedEvent(Info info) { OnAdEvent(REWARDED, Closed, info); }
  // The reward is a report of its own, apart from `Closed`. Nothing here fixes which of the two
  // comes first, so a receiver must not read one as implying the other.
  void RewardedOnEarnedReward(Info info) { OnAdEvent(REWARDED, EarnedReward, info); }

  void RewardedInterstitialOnLoadedEvent(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, Loaded, info);
  }
  void RewardedInterstitialOnFailedToLoadEvent(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, FailedToLoad, info);
  }
  void RewardedInterstitialOnShowEvent(Info info) { OnAdEvent(REWARDED_INTERSTITIAL, Shown, info); }
  void RewardedInterstitialOnFailedToShowEvent(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, FailedToShow, info);
  }
  void RewardedInterstitialOnImpressionRecordedEvent(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, Impression, info);
  }
  void RewardedInterstitialOnClickedEvent(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, Clicked, info);
  }
  void RewardedInterstitialOnClosedEvent(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, Closed, info);
  }
  // Same event as `RewardedOnEarnedReward`, told apart by the format alone.
  void RewardedInterstitialEarnedReward(Info info) {
    OnAdEvent(REWARDED_INTERSTITIAL, EarnedReward, info);
  }

  void AppOpenAdOnLoadedEvent(Info info) { OnAdEvent(APP_OPEN_AD, Loaded, info); }
  void AppOpenAdOnFailedToLoadEvent(Info info) { OnAdEvent(APP_OPEN_AD, FailedToLoad, info); }
  void AppOpenAdOnShowEvent(Info info) { OnAdEvent(APP_OPEN_AD, Shown, info); }
  void AppOpenAdOnFailedToShowEvent(Info info) { OnAdEvent(APP_OPEN_AD, FailedToShow, info); }
  void AppOpenAdOnImpressionRecordedEvent(Info info) { OnAdEvent(APP_OPEN_AD, Impression, info); }
  void AppOpenAdOnClickedEvent(Info info) { OnAdEvent(APP_OPEN_AD, Clicked, info); }
  void AppOpenAdOnClosedEvent(Info info) { OnAdEvent(APP_OPEN_AD, Closed, info); }

  // Native ads have no forwarder for `FailedToShow`; an adapter with such a report would have to
  // call `OnAdEvent` itself.
  void NativeAdOnLoadedEvent(Info info) { OnAdEvent(NATIVE_AD, Loaded, info); }
  void NativeAdOnFailedToLoadEvent(Info info) { OnAdEvent(NATIVE_AD, FailedToLoad, info); }
  void NativeAdOnShowEvent(Info info) { OnAdEvent(NATIVE_AD, Shown, info); }
  void NativeAdOnImpressionRecordedEvent(Info info) { OnAdEvent(NATIVE_AD, Impression, info); }
  void NativeAdOnClickedEvent(Info info) { OnAdEvent(NATIVE_AD, Clicked, info); }
  void NativeAdOnClosedEvent(Info info) { OnAdEvent(NATIVE_AD, Closed, info); }
};

}  // namespace recollect
