/*
 * Covers two ad networks whose clients are not built in: the adapters still read their ids, but
 * report their SDK as inactive and answer a request to start with a log line that names the build
 * option. The last methods of the Playgap adapter turn what a client would report into log lines,
 * OnSDKInitializedEvent and the manager's OnAdEvent. Apart from the activity check, which writes
 * to the error log directly, these messages go through AdsManager::Instance, so the manager must
 * exist by then.
 */
#include "ads/networks/inactive_networks.h"

#include <utility>

#include "ads/ads_manager.h"
#include "ads/format_traits.h"
#include "engine/log.h"
#include "foundation/settings.h"

namespace recollect {
namespace {

// The build options that would bring the clients in.
constexpr std::string_view kXMediatorOption = "ADS_XMEDIATOR";
constexpr std::string_view kPlaygapOption = "ADS_PLAYGAP";

void LogInactive(std::string_view adapter, std::string_view option) {
  LogError("[{}.IsSDKActive] SDK not active. Include '{}' in project defines.", adapter, option);
}

// `what` continues the sentence after "Can't", so callers pass a verb phrase such as "initialize
// ... SDK" or "call [...]".
void LogCannot(const std::string& what, std::string_view option) {
  AdsManager::Instance->Log(
      fmt::format("Can't {}, add {} scipting symbol in ProjectSettings.", what, option));
}

void LogCannotInitialize(AdsNetworkType network, std::string_view option) {
  LogCannot(fmt::format("initialize {} SDK", NameOf(network)), option);
}

}  // namespace

bool XMediatorAdsNetwork::IsSDKActive() const {
  LogInactive("XMediatorAdsNetwork", kXMediatorOption);
  return false;
}

// `path` has no trailing dot: "ads.xMediator.ids" leads to "ads.xMediator.ids.appKey". The values
// follow the member order of XMediatorAdIds; as all four are strings, reordering that struct would
// swap ids without a compile error.
void XMediatorAdsNetwork::ReadIds(const std::string& path) {
  currentAdIds_ = {SettingText(path + ".appKey"), SettingText(path + ".banner"),
                   SettingText(path + ".interstitial"), SettingText(path + ".rewarded")};
}

void XMediatorAdsNetwork::InitializeSDK() { LogCannotInitialize(NetworkName(), kXMediatorOption); }

void XMediatorAdsNetwork::DestroyAllAdFormats() {
  for (const AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED}) {
    SystemDestroy(format);
  }
}

bool PlaygapAdsNetwork::IsSDKActive() const {
  LogInactive("PlaygapAdsNetwork", kPlaygapOption);
  return false;
}

void PlaygapAdsNetwork::SetIds() { currentAppKey_ = SettingText("ads.playgap.appKey"); }
void PlaygapAdsNetwork::SetTestIds() { currentAppKey_ = SettingText("ads.playgap.testAppKey"); }
void PlaygapAdsNetwork::InitializeSDK() { LogCannotInitialize(NetworkName(), kPlaygapOption); }
void PlaygapAdsNetwork::ClaimRewards() const { LogCannotCall("ClaimRewards"); }

// IsAdLoaded gives the same answer, so a show of either format gets as far as the message in
// SystemShow.
bool PlaygapAdsNetwork::HasAd(AdFormat format) const {
  return format == AdFormat::INTERSTITIAL || format == AdFormat::REWARDED;
}

void PlaygapAdsNetwork::SystemShow(AdFormat format) {
  if (HasAd(format)) {
    LogCannotCall(fmt::format("SystemShow{}", TraitsOf(format).tag));
  } else {
    AdsNetwork::SystemShow(format);
  }
}

void PlaygapAdsNetwork::LogCannotCall(std::string_view operation) const {
  LogCannot(fmt::format("call [{}.{}]", NameOf(NetworkName()), operation), kPlaygapOption);
}

void PlaygapAdsNetwork::OnClientStarted(const std::optional<std::string>& error) {
  AdsManager::Instance->Log(fmt::format("[{}] Initialization {}", NameOf(NetworkName()),
                                        error ? "ERROR: " + *error : "SUCCESS"));
  // After an error nothing but the log line follows, so the base class never hears of a start.
  if (!error) OnSDKInitializedEvent();
}

void PlaygapAdsNetwork::OnShowPlayback(AdFormat format, const std::string& period) {
  AdsManager::Instance->Log(
      fmt::format("[Playgap.{}OnShowPlayback] Period: {}", TraitsOf(format).tag, period));
}

// The impression id goes to the log only; the reported event carries the format and the network.
void PlaygapAdsNetwork::OnImpressionRecorded(AdFormat format,
                                             const std::string& impressionId) const {
  AdsManager::Instance->Log("[Playgap.OnImpressionRecorded] Impression ID: " + impressionId);
  Report(format, AdEvent::Impression);
}

void PlaygapAdsNetwork::Report(AdFormat format, AdEvent event,
                               std::optional<std::string> error) const {
  AdsManager::Instance->OnAdEvent(format, event,
                                  {.type = NetworkName(), .error = std::move(error)});
}

}  // namespace recollect
