/*
 * Gives the enumerations their names and lays out an adapter's report as text. The name lists
 * repeat the order of the enumerators by hand, so a new enumerator needs its name at the same
 * position.
 */
#include "ads/ad_types.h"

#include <fmt/core.h>

#include "ads/ads_options.h"

namespace recollect {
namespace {

/// For the enumerations that start at -1.
template <class Enum, std::size_t Size>
std::string_view NameIn(const std::array<const char*, Size>& names, Enum value) {
  // Adding 1 moves -1 to index 0, so `BANNER`, which is 0, finds index 1. A value beyond the list
  // makes `at` throw. The view may outlive the array because it points at a string literal.
  return names.at(static_cast<int>(value) + 1);
}

}  // namespace

std::string_view NameOf(AdFormat format) {
  return NameIn(std::array{"NONE", "BANNER", "INTERSTITIAL", "REWARDED", "REWARDED_INTERSTITIAL",
                           "APP_OPEN_AD", "NATIVE_AD", "Count"},
                format);
}

std::string_view NameOf(AdPhase phase) {
  return NameIn(std::array{"NO_ADS", "HIGH_CPM", "MEDIUM_CPM", "NORMAL_CPM"}, phase);
}

std::string_view NameOf(AdsNetworkType network) {
  return NameIn(std::array{"NONE", "ADMOB", "LEVELPLAY", "X3M", "PLAYGAP"}, network);
}

std::string_view NameOf(AdsInitMode mode) { return NameIn(std::array{"NONE", "NORMAL"}, mode); }

std::string_view NameOf(AdNetworksChoosen networks) {
  return NameIn(std::array{"NONE", "ADMOB_LEVELPLAY", "ADMOB_X3M"}, networks);
}

std::string_view NameOf(AdsRegion region) {
  return NameIn(std::array{"NONE", "RUSSIA", "NON_RUSSIA"}, region);
}

std::string AdCallbackInfo::Display() const {
  std::string text =
      fmt::format("\t\n{}\t\nAd Unit ID: {}", NameOf(type), adUnitId.value_or("null"));
  if (error) text += "\t\nError: " + *error;
  return text;
}

}  // namespace recollect
