// The vocabulary that the ads service and its network adapters share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace recollect {

enum class AdFormat : std::int8_t {
  NONE = -1,
  BANNER,
  INTERSTITIAL,
  REWARDED,
  REWARDED_INTERSTITIAL,
  APP_OPEN_AD,
  NATIVE_AD,
  Count,
};

inline constexpr std::array kAdFormats = {AdFormat::BANNER,      AdFormat::INTERSTITIAL,
                                          AdFormat::REWARDED,    AdFormat::REWARDED_INTERSTITIAL,
                                          AdFormat::APP_OPEN_AD, AdFormat::NATIVE_AD};

/// One value for each format.
template <class T>
struct PerFormat {
  std::array<T, kAdFormats.size()> values{};

  constexpr T& operator[](AdFormat format) { return values.at(static_cast<std::size_t>(format)); }
  constexpr const T& operator[](AdFormat format) const {
    return values.at(static_cast<std::size_t>(format));
  }
};

/// A new player sees no ads, then those of the best-paying units, then the usual ones.
enum class AdPhase : std::int8_t { NO_ADS = -1, HIGH_CPM, MEDIUM_CPM, NORMAL_CPM };
enum class BannerType : std::uint8_t { NONE, NORMAL, COLLAPSIBLE };
enum class AdsNetworkType : std::int8_t { NONE = -1, ADMOB, LEVELPLAY, X3M, PLAYGAP };

std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdPhase phase);
std::string_view NameOf(AdsNetworkType network);

/// What an adapter can report about an ad.
enum class AdEvent : std::uint8_t {
  Loaded,
  FailedToLoad,
  Shown,
  FailedToShow,
  Impression,
  Clicked,
  Closed,
  EarnedReward,
};

inline constexpr std::size_t kAdEventCount = static_cast<std::size_t>(AdEvent::EarnedReward) + 1;

/// Goes with every report of an adapter.
struct AdCallbackInfo {
  AdsNetworkType type = AdsNetworkType::NONE;
  std::optional<std::string> adUnitId;
  std::optional<std::string> error;

  std::string Display() const;
};

/// What one impression earned. A text that the network does not give is empty.
struct AdRevenueData {
  std::string platform;
  std::string currency;
  double revenue = 0;
  std::string networkName;
  std::string type;
  std::string unitId;
  std::string unitName;
  std::string impressionId;
  std::string placementName;
};

}  // namespace recollect
