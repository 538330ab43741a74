// Where the ad formats differ: the rules of their requests, their log lines and their signals.
#pragma once

#include <array>
#include <string_view>

#include "ads/ad_types.h"
#include "ads/ads_notifications.h"

namespace recollect {

struct FormatTraits {
  using Notification = Signal<> AdsNotifications::*;

  /// A report is logged as "[<tag>.<its entry of `events`>".
  std::string_view tag;
  std::array<std::string_view, kAdEventCount> events;

  Notification loaded = nullptr;
  Notification impression = nullptr;
  Notification clicked = nullptr;
  Notification closed = nullptr;

  bool requestedInNoAdsPhase = false;
  /// The gap between two requests must be exceeded, not only reached.
  bool strictRequestGap = false;
  /// Its close starts the wait for the next interstitial.
  bool pacesFullScreenAds = false;

  std::string_view alreadyLoaded = {};
  std::string_view requesting = {};
  std::string_view showing = {};
  std::string_view notLoaded = {};
};

const FormatTraits& TraitsOf(AdFormat format);

}  // namespace recollect
