/*
 * Derives the phase ends from the settings and picks the low-end times by device memory.
 */
#include "ads/ads_configuration.h"

#include <algorithm>

#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr float kMegabytesPerGigabyte = 1024;

// Lets the two loops below treat the six times alike; a new phase time is covered by them once it
// is listed here.
constexpr std::array kPhaseTimes = {
    &AdsConfiguration::TimeNoAds,         &AdsConfiguration::TimeHighCPM,
    &AdsConfiguration::TimeMediumCPM,     &AdsConfiguration::LowEndTimeNoAds,
    &AdsConfiguration::LowEndTimeHighCPM, &AdsConfiguration::LowEndTimeMediumCPM};

}  // namespace

float DeviceMemoryGigabytes() {
  return static_cast<float>(TheHost().device().MemoryMegabytes()) / kMegabytesPerGigabyte;
}

bool AdsConfiguration::IsLowMemoryDevice() const {
  // A device with exactly the limit does not count as low on memory.
  return DeviceMemoryGigabytes() < static_cast<float>(RAM_Limit_GB);
}

std::int64_t AdsConfiguration::GetPhaseTime(AdPhase phase, bool lowEnd) const {
  if (phase == AdPhase::NORMAL_CPM) return 0;
  // Ends are cumulative: times of 60, 30 and 20 give 60, 90 and 110. The sum is 64 bits wide
  // because three `int` settings can exceed an `int`.
  std::int64_t end = GetTimeNoAds(lowEnd);
  if (phase >= AdPhase::HIGH_CPM) end += GetTimeHighCPM(lowEnd);
  if (phase >= AdPhase::MEDIUM_CPM) end += GetTimeMediumCPM(lowEnd);
  return end;
}

void AdsConfiguration::RemoveNegatives() {
  for (const auto time : kPhaseTimes) this->*time = std::max(this->*time, 0);
  RAM_Limit_GB = std::max(RAM_Limit_GB, 0);
}

void AdsConfiguration::SetAvoidNoAdsPhase() {
  for (const auto time : kPhaseTimes) this->*time = 0;
  TimeBetweenFullScreenAds = 1;
}

}  // namespace recollect
