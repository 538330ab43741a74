/*
 * Keeps one network type per ad format and finds the adapter that serves it. SetAdNetworks fills
 * the table from the app's choice, then Settle lets the ANR rule or the region rule replace it,
 * collects the active adapters and sets formats that none of them can serve to NONE. SetAdNetworks
 * must come first: run after Settle, it would bring back types that were not checked against the
 * adapters.
 */
#include "ads/network_table.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {
namespace {

AdsNetworkType NetworkFor(AdFormat format, AdNetworksChoosen choice) {
  if (choice == AdNetworksChoosen::NONE) return AdsNetworkType::NONE;
  // Relies on the order of AdFormat, where the formats up to REWARDED come first: ADMOB_X3M gives
  // X3M for REWARDED but ADMOB for APP_OPEN_AD.
  const bool third = choice == AdNetworksChoosen::ADMOB_X3M && format <= AdFormat::REWARDED;
  return third ? AdsNetworkType::X3M : AdsNetworkType::ADMOB;
}

}  // namespace

NetworkTable::NetworkTable(AdsManager& ads) : ads_(ads) {
  types_.values.fill(AdsNetworkType::ADMOB);
}

void NetworkTable::SetAdNetworks(AdNetworksChoosen choice) {
  ads_.Log(fmt::format("Settings AdNetworks: {}", NameOf(choice)));
  for (const AdFormat format : kAdFormats) {
    types_[format] =
        ads_.options().adsToUse[format] ? NetworkFor(format, choice) : AdsNetworkType::NONE;
  }
}

void NetworkTable::Settle(bool hadANR) {
  // An ANR rule that changed the table beats the region: a player in Russia with past ANRs and
  // NOADS gets no ads, not LevelPlay. Without such a rule the region decides.
  const bool ruled = hadANR && ApplyANRRule();
  if (!ruled && GetLocationInfo().region == AdsRegion::RUSSIA) {
    SetAllFormatsAdNetwork(AdsNetworkType::LEVELPLAY);
  }
  // Must precede DropUnservedFormats, which looks adapters up in active_ and would drop every
  // format if the list were still empty.
  FindAdapters();
  DropUnservedFormats();
}

bool NetworkTable::ApplyANRRule() {
  switch (ads_.AdsConfig().ActionWithANR) {
    case static_cast<int>(ActionsWithANR::NOADS):
      ads_.Log("User experienced ANRs before, Ads will be disabled");
      SetAllFormatsAdNetwork(AdsNetworkType::NONE);
      return true;
    case static_cast<int>(ActionsWithANR::CHANGE_TO_LEVELPLAY):
      ads_.Log("User experienced ANRs before, Ads will be served by LevelPlay");
      SetAllFormatsAdNetwork(AdsNetworkType::LEVELPLAY);
      return true;
    default: ads_.Log("User experienced ANRs before, but Ads will continue normally"); return false;
  }
}

LocationInfo NetworkTable::GetLocationInfo() const {
  const std::string country = TheHost().device().Country();
  LogInfo("Locale country code: {}", country);
  AdsRegion region = country == "RU" ? AdsRegion::RUSSIA : AdsRegion::NON_RUSSIA;
  if (ads_.options().debugRegion != AdsRegion::NONE) {
    // Only the region is forced; the country code stays as read, so "DE" can come back with
    // RUSSIA.
    region = ads_.options().debugRegion;
    ads_.Log(fmt::format("FORCED REGION: {}", NameOf(region)));
  }
  ads_.Log(fmt::format("Country: {}, Region: {}", country.empty() ? "UNKNOWN" : country,
                       NameOf(region)));
  return {country, region};
}

void NetworkTable::SetAllFormatsAdNetwork(AdsNetworkType network) {
  for (const AdFormat format : kAdFormats) {
    // Formats that the app does not use keep the NONE they got from SetAdNetworks.
    if (ads_.options().adsToUse[format]) types_[format] = network;
  }
}

void NetworkTable::FindAdapters() {
  // Appends without clearing active_, so Settle should run once.
  for (AdsNetwork* adapter : ads_.node().FindAll<AdsNetwork>()) {
    if (adapter->IsSDKActive()) active_.emplace_back(adapter);
  }
}

void NetworkTable::DropUnservedFormats() {
  for (const AdFormat format : kAdFormats) {
    if (types_[format] == AdsNetworkType::NONE) continue;
    const AdsNetwork* adapter = AdapterOf(format);
    if (adapter && adapter->HasAd(format)) continue;
    if (adapter) {
      LogError("{} does not support ad format: {}", NameOf(types_[format]), NameOf(format));
    } else {
      LogError("{} has no active adapter for ad format: {}", NameOf(types_[format]),
               NameOf(format));
    }
    types_[format] = AdsNetworkType::NONE;
  }
}

AdsNetwork* NetworkTable::AdapterOf(AdFormat format) const {
  for (const auto& adapter : active_) {
    if (adapter->NetworkName() == types_[format]) return adapter.Get();
  }
  return nullptr;
}

std::vector<Ref<AdsNetwork>> NetworkTable::InUse() const {
  std::vector<Ref<AdsNetwork>> inUse;
  for (const AdFormat format : kAdFormats) {
    AdsNetwork* adapter = AdapterOf(format);
    // Formats can share an adapter: types ADMOB, ADMOB, X3M yield two entries, not three.
    if (adapter && std::find(inUse.begin(), inUse.end(), adapter) == inUse.end()) {
      inUse.emplace_back(adapter);
    }
  }
  return inUse;
}

}  // namespace recollect
