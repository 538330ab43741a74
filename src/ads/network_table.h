// Which network serves each ad format: the app's choice, bent by the player's history and country,
// and cut down to what the adapters at hand can do.
#pragma once

#include <string>
#include <vector>

#include "ads/ads_network.h"
#include "ads/ads_options.h"

namespace recollect {

class AdsManager;

struct LocationInfo {
  std::string countryCode;  ///< Empty when the locale names none.
  AdsRegion region = AdsRegion::NONE;
};

class NetworkTable {
 public:
  explicit NetworkTable(AdsManager& ads);

  void SetAdNetworks(AdNetworksChoosen choice);
  /// Applies the rules and finds the adapters. Afterwards every format in use has one.
  void Settle(bool hadANR);

  AdsNetworkType TypeOf(AdFormat format) const { return types_[format]; }
  AdsNetwork* AdapterOf(AdFormat format) const;
  const std::vector<Ref<AdsNetwork>>& active() const { return active_; }
  /// The adapters that serve a format, in the order of their first.
  std::vector<Ref<AdsNetwork>> InUse() const;

 private:
  /// Whether it changed the table.
  bool ApplyANRRule();
  LocationInfo GetLocationInfo() const;
  void SetAllFormatsAdNetwork(AdsNetworkType network);
  void FindAdapters();
  void DropUnservedFormats();

  AdsManager& ads_;
  PerFormat<AdsNetworkType> types_;
  std::vector<Ref<AdsNetwork>> active_;
};

}  // namespace recollect
