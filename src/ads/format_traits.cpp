/*
 * Keeps one constant record per ad format and hands it out through TraitsOf, so code that serves
 * several formats can read its rules, log texts and signals from a table. Formats with the usual
 * event names share kUsualEvents; the others list their own or change one entry with
 * UsualEventsBut. The table never changes after it is built, so the returned reference stays valid
 * for the whole run. A field that a record leaves out keeps its default from the struct: a null
 * signal, a false rule or an empty text.
 */
#include "ads/format_traits.h"

namespace recollect {
namespace {

using Events = decltype(FormatTraits::events);

// An entry's position is the numeric value of its AdEvent, so the order here must follow that
// enum. The opening bracket and the tag are put in front when a report is logged, which is why
// each text closes a bracket it does not open: the first entry gives
// "[Interstitial.OnLoadedEvent]".
constexpr Events kUsualEvents = {"OnLoadedEvent]",
                                 "OnFailedToLoadEvent]",
                                 "OnShowEvent]",
                                 "OnFailedToShowEvent]",
                                 "OnImpressionRecordedEvent]",
                                 "OnClickedEvent]",
                                 "OnClosedEvent]",
                                 "OnEarnedReward]"};

constexpr Events UsualEventsBut(AdEvent event, std::string_view name) {
  Events events = kUsualEvents;
  // An index out of range makes at() throw, which in a constant expression stops the build instead
  // of writing past the array.
  events.at(static_cast<std::size_t>(event)) = name;
  return events;
}

// Seven names are given, so the entry for EarnedReward stays empty. No closed signal is set
// either, and a null member pointer must not be dereferenced, so users of that field have to test
// it first.
constexpr FormatTraits kBanner = {
    .tag = "Banner",
    .events = {"OnLoadedEvent]", "OnFailedToLoadEvent]:", "OnShowEvent]",
               "OnFailedToShowEvent]:", "OnImpressionEvent]", "OnClickedEvent]", "OnClosedEvent]"},
    .loaded = &AdsNotifications::OnBannerLoaded,
    .impression = &AdsNotifications::OnBannerImpression,
    .clicked = &AdsNotifications::OnBannerClicked,
};

constexpr FormatTraits kInterstitial = {
    .tag = "Interstitial",
    .events = kUsualEvents,
    .loaded = &AdsNotifications::OnInterstitialLoaded,
    .impression = &AdsNotifications::OnInterstitialImpression,
    .clicked = &AdsNotifications::OnInterstitialClicked,
    .closed = &AdsNotifications::OnInterstitialClosed,
    .pacesFullScreenAds = true,
    .alreadyLoaded = "Interstitial already loaded. Request interstitial cancelled",
    .showing = "Interstitial is loaded -> Showing interstitial...",
    .notLoaded = "Interstitial not loaded. Show interstitial cancelled",
};

constexpr FormatTraits kRewarded = {
    .tag = "Rewarded",
    .events = kUsualEvents,
    .loaded = &AdsNotifications::OnRewardedLoaded,
    .impression = &AdsNotifications::OnRewardedImpression,
    .clicked = &AdsNotifications::OnRewardedClicked,
    .closed = &AdsNotifications::OnRewardedClosed,
    .requestedInNoAdsPhase = true,
    .pacesFullScreenAds = true,
    .alreadyLoaded = "Rewarded already loaded. Request rewarded cancelled",
    .requesting = "Requesting rewarded ad...",
    .showing = "Rewarded ad is loaded -> Showing rewarded ad...",
    .notLoaded = "Rewarded ad not loaded. Show rewarded ad cancelled",
};

constexpr FormatTraits kRewardedInterstitial = {
    .tag = "RewardedInterstitial",
    .events = kUsualEvents,
    .loaded = &AdsNotifications::OnRewardedInterstitialLoaded,
    .impression = &AdsNotifications::OnRewardedInterstitialImpression,
    .clicked = &AdsNotifications::OnRewardedInterstitialClicked,
    .closed = &AdsNotifications::OnRewardedInterstitialClosed,
    .requestedInNoAdsPhase = true,
    .strictRequestGap = true,
    .pacesFullScreenAds = true,
    .alreadyLoaded =
        "Rewarded Interstitial already loaded. Request rewarded interstitial cancelled",
    .requesting = "Requesting rewarded interstitial ad...",
    .showing = "Rewarded Interstitial ad is loaded -> Showing rewarded interstitial ad...",
    .notLoaded = "Rewarded Interstitial ad not loaded. Show rewarded interstitial ad cancelled",
};

// Only the Shown text differs, giving "[AppOpenAd.OnOpeningEvent]". Closing this ad does not start
// the wait for the next interstitial, as pacesFullScreenAds stays false.
constexpr FormatTraits kAppOpen = {
    .tag = "AppOpenAd",
    .events = UsualEventsBut(AdEvent::Shown, "OnOpeningEvent]"),
    .loaded = &AdsNotifications::OnAppOpenAdLoaded,
    .impression = &AdsNotifications::OnAppOpenAdImpression,
    .clicked = &AdsNotifications::OnAppOpenAdClicked,
    .closed = &AdsNotifications::OnAppOpenAdClosed,
    .strictRequestGap = true,
    .alreadyLoaded = "OpenAppAd already loaded. Request APP_OPEN_AD cancelled",
    .requesting = "Requesting new APP_OPEN_AD...",
    .showing = "AppOpenAd is loaded -> Showing AppOpenAd...",
    .notLoaded = "AppOpenAd ad not loaded. Show AppOpenAd cancelled",
};

constexpr FormatTraits kNative = {
    .tag = "NativeAd",
    .events = UsualEventsBut(AdEvent::Clicked, "OnClickEvent]"),
    .loaded = &AdsNotifications::OnNativeAdLoaded,
    .impression = &AdsNotifications::OnNativeAdImpression,
    .clicked = &AdsNotifications::OnNativeAdClicked,
    .closed = &AdsNotifications::OnNativeAdClosed,
    .strictRequestGap = true,
    .notLoaded = "Native Ad not loaded. Register native ad objects cancelled",
};

// Listed in the order of AdFormat, because TraitsOf picks by format; a new format needs its record
// at the matching place.
constexpr PerFormat<FormatTraits> kTraits = {
    {kBanner, kInterstitial, kRewarded, kRewardedInterstitial, kAppOpen, kNative}};

}  // namespace

const FormatTraits& TraitsOf(AdFormat format) { return kTraits[format]; }

}  // namespace recollect
