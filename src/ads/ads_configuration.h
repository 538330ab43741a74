// The ads settings that can be changed remotely: the length of each phase and the pace of
// full-screen ads.
#pragma once

#include <cstdint>

#include "ads/ad_types.h"

namespace recollect {

/// What to do for a player whose app has stopped responding before.
enum class ActionsWithANR : std::uint8_t { NONE, CHANGE_TO_LEVELPLAY, NOADS };

/// Times are in seconds.
struct AdsConfiguration {
  int TimeNoAds = 0;
  int TimeHighCPM = 0;
  int TimeMediumCPM = 0;
  int RAM_Limit_GB = 2;  ///< A device with less memory takes the low-end times.
  int LowEndTimeNoAds = 0;
  int LowEndTimeHighCPM = 0;
  int LowEndTimeMediumCPM = 0;
  float TimeBetweenFullScreenAds = 30;
  int ActionWithANR = 0;  ///< An `ActionsWithANR`; any other number acts as `NONE`.
  int NativeAdOrder = -1;

  bool IsLowMemoryDevice() const;
  int GetTimeNoAds(bool lowEnd) const { return lowEnd ? LowEndTimeNoAds : TimeNoAds; }
  int GetTimeHighCPM(bool lowEnd) const { return lowEnd ? LowEndTimeHighCPM : TimeHighCPM; }
  int GetTimeMediumCPM(bool lowEnd) const { return lowEnd ? LowEndTimeMediumCPM : TimeMediumCPM; }
  /// The played seconds at which a phase ends; 0 for the last, which never does.
  std::int64_t GetPhaseTime(AdPhase phase, bool lowEnd) const;

  void RemoveNegatives();
  /// For trying ads out: no phases, and a second between full-screen ads.
  void SetAvoidNoAdsPhase();
};

float DeviceMemoryGigabytes();

}  // namespace recollect
