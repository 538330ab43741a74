/*
 * Puts the ads manager, its two networks, the banner manager, the remote setters and the event
 * senders on one node. The debug and test switches come from the settings, the rest is fixed here.
 * AddStartOrder later reads the instances of AdsManager and CollapsibleBannerManager, so both must
 * be added by this function.
 */
#include "app/advertising.h"

#include "ads/ads_manager.h"
#include "ads/collapsible_banner_manager.h"
#include "ads/networks/admob_ads_network.h"
#include "ads/networks/level_play_ads_network.h"
#include "ads/remote_setters.h"
#include "ads/revenue_sender.h"
#include "ads/system_control_kvx.h"
#include "analytics/event_senders.h"
#include "engine/node.h"
#include "foundation/settings.h"

namespace recollect {
namespace {

// A setting without a boolean value counts as off, so a build that leaves it out gets neither the
// debugger nor test ads.
bool IsOn(std::string_view setting) { return Setting(setting).AsBool().value_or(false); }

/// The service adds the tracker only when it is created.
class ANRReport : public OnANREventSender {
  void OnStart() override {
    SystemControlKVX::Instance->OnANRDetected.Subscribe(*this, &OnANREventSender::OnANRDetected);
  }
};

}  // namespace

void AddAds(Node& node) {
  AdsOptions options{.initMode = AdsInitMode::NORMAL,
                     .manualConsentShow = true,
                     .enableDebugger = IsOn("ads.showLog"),
                     .testAds = IsOn("ads.useTestIds")};
  // These are the formats switched on here; another one needs its own entry in this list.
  for (const AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::APP_OPEN_AD}) {
    options.adsToUse[format] = true;
  }
  node.Add<AdsManager>(options);
  node.Add<AdmobAdsNetwork>().bannerSize = AdmobAdsNetwork::BannerSize::STANDARD;
  node.Add<LevelPlayAdsNetwork>();
  node.Add<CollapsibleBannerManager>();
  node.Add<RemoteAdsConfigurationSetter>();
  node.Add<RemoteCollapsableBannerConfigurationSetter>();
  node.Add<OnPaidAdSingularEventSender>();
  node.Add<ANRReport>();
}

}  // namespace recollect
