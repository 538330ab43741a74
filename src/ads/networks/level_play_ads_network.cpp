/*
 * Serves banners, interstitials and rewarded ads through one mediation client, and leaves other
 * formats to the base class. InitializeSDK sets the listeners and starts the client; SystemCreate
 * then listens to one format and asks for a load, and the client's events return through Relay,
 * which translates them for the ads manager. Paid impressions take their own path through
 * ReportPaid, from a single listener for all formats. Only the banner's load state is kept here,
 * as the client itself is asked about the full-screen formats.
 */
#include "ads/networks/level_play_ads_network.h"

#include <fmt/core.h>

#include <cmath>

#include "ads/ads_manager.h"
#include "engine/runtime.h"
#include "foundation/settings.h"
#include "platform/clients.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr int kStandardDp = 50;
constexpr int kLargeDp = 90;
constexpr int kRectangleDp = 250;
/// On a higher screen the smart banner is the large one.
constexpr float kSmallScreenDp = 720;

MediationClient& Client() { return *TheHost().clients().mediation; }

/// For the three formats that are served.
MediatedFormat Mediated(AdFormat format) {
  // Whatever is neither a banner nor an interstitial comes out as rewarded, so callers must check
  // HasAd first.
  if (format == AdFormat::BANNER) return MediatedFormat::Banner;
  return format == AdFormat::INTERSTITIAL ? MediatedFormat::Interstitial : MediatedFormat::Rewarded;
}

AdEvent EventOf(MediationEvent::Kind kind) {
  using Kind = MediationEvent::Kind;
  switch (kind) {
    case Kind::Loaded: return AdEvent::Loaded;
    case Kind::FailedToLoad: return AdEvent::FailedToLoad;
    case Kind::Opened: return AdEvent::Shown;
    case Kind::ShowSucceeded: return AdEvent::Impression;
    case Kind::ShowFailed: return AdEvent::FailedToShow;
    // Leaving the app counts as a click too.
    case Kind::Clicked:
    case Kind::LeftApplication: return AdEvent::Clicked;
    case Kind::RewardGranted: return AdEvent::EarnedReward;
    // Closed leaves the switch for the return below. With no default case, a compiler can warn
    // when a new kind is not handled.
    case Kind::Closed: break;
  }
  return AdEvent::Closed;
}

// The density becomes a whole scale, which turns the 720 dp limit into pixels. At twice kDpPerInch
// the scale is 2 and the limit 1440 pixels: a height of 1441 gives 90, while 1440 still gives 50.
int CalculateSmartBannerHeightDP() {
  const AdScreen screen = MeasureAdScreen();
  const float scale = std::nearbyint(screen.dpi / kDpPerInch);
  return screen.pixelSize.y > scale * kSmallScreenDp ? kLargeDp : kStandardDp;
}

}  // namespace

void LevelPlayAdsNetwork::SetIds() { appKey_ = SettingText("ads.levelPlay.appKey"); }

void LevelPlayAdsNetwork::InitializeSDK() {
  AdsManager& ads = *AdsManager::Instance;
  // The key is masked, yet an empty one shows as empty, so the log tells whether SetIds has found
  // a key.
  ads.Log(fmt::format("[{}] Initializing... [AppKey: {}]", NameOf(NetworkName()),
                      appKey_.empty() ? "" : "****"));
  // The child-directed flag and both listeners must be in place before Start, or the client could
  // start without the flag or answer before anyone listens.
  Client().SetMetaData("is_child_directed", ads.TagForChildDirectedTreatment() ? "true" : "false");
  Client().ListenToStart(WhileAlive([this] { OnSDKInitializedEvent(); }));
  Client().ListenToImpressions(
      WhileAlive([this](const MediatedImpression& impression) { ReportPaid(impression); }));
  Client().ValidateIntegration();
  Client().Start(appKey_);
}

void LevelPlayAdsNetwork::OnSDKInitializedEvent() {
  AdsManager::Instance->Log(fmt::format(
      "[{}] Initialization SUCCESS. Plugin version: {}, Recollect version: {}",
      NameOf(NetworkName()), Client().PluginVersion(), TheHost().device().AppVersion()));
  AdsNetwork::OnSDKInitializedEvent();
}

// Empty callbacks replace the two listeners from InitializeSDK. Those of the single formats stay
// until SystemDestroy removes them.
void LevelPlayAdsNetwork::UnsubscribeAllEvents() {
  AdsNetwork::UnsubscribeAllEvents();
  Client().ListenToStart({});
  Client().ListenToImpressions({});
}

void LevelPlayAdsNetwork::DestroyAllAdFormats() {
  for (const AdFormat format : kAdFormats) {
    if (HasAd(format)) SystemDestroy(format);
  }
}

bool LevelPlayAdsNetwork::HasAd(AdFormat format) const {
  return format == AdFormat::BANNER || format == AdFormat::INTERSTITIAL ||
         format == AdFormat::REWARDED;
}

bool LevelPlayAdsNetwork::IsAdLoaded(AdFormat format) const {
  if (format == AdFormat::BANNER) return isBannerLoaded_;
  // HasAd comes first because Mediated would turn a format that is not served into rewarded and
  // give that one's answer.
  return HasAd(format) && Client().IsReady(Mediated(format));
}

void LevelPlayAdsNetwork::SystemCreate(AdFormat format) {
  if (!HasAd(format)) {
    AdsNetwork::SystemCreate(format);
    return;
  }
  // Listening starts before the load, so that even an immediate answer reaches Relay.
  Client().ListenTo(Mediated(format), WhileAlive([this, format](const MediationEvent& event) {
                      Relay(format, event);
                    }));
  if (format == AdFormat::BANNER) {
    // Size and position are read at this moment; later changes to the fields count from the next
    // SystemCreate, although GetDP follows the size at once.
    Client().LoadBanner(bannerSize, bannerPosition);
  } else {
    Client().Load(Mediated(format));
  }
}

void LevelPlayAdsNetwork::SystemShow(AdFormat format) {
  if (!HasAd(format)) {
    AdsNetwork::SystemShow(format);
  } else if (format == AdFormat::BANNER) {
    Client().DisplayBanner();
  } else {
    Client().Show(Mediated(format));
  }
}

void LevelPlayAdsNetwork::SystemDestroy(AdFormat format) {
  if (!HasAd(format)) {
    AdsNetwork::SystemDestroy(format);
    return;
  }
  // With the listener gone first, nothing that the client sends during the teardown gets to Relay.
  // That is also why the banner flag is cleared by hand below.
  Client().ListenTo(Mediated(format), {});
  if (format != AdFormat::BANNER) return;
  isBannerLoaded_ = false;
  Client().DestroyBanner();
}

void LevelPlayAdsNetwork::SystemHideBanner() { Client().HideBanner(); }

int LevelPlayAdsNetwork::GetDP() const {
  switch (bannerSize) {
    case MediatedBannerSize::Standard: return kStandardDp;
    case MediatedBannerSize::Large: return kLargeDp;
    case MediatedBannerSize::Rectangle: return kRectangleDp;
    // The smart height depends on the screen, which is measured anew at each call.
    case MediatedBannerSize::Smart: break;
  }
  return CalculateSmartBannerHeightDP();
}

void LevelPlayAdsNetwork::Relay(AdFormat format, const MediationEvent& event) {
  const AdEvent meaning = EventOf(event.kind);
  // The flag changes before the manager hears of the event, so that a handler that asks IsAdLoaded
  // gets the new state.
  if (format == AdFormat::BANNER && meaning == AdEvent::Loaded) isBannerLoaded_ = true;
  // The exchange clears the flag and yields its old value: a load followed by two failures hides
  // the banner once, and a failed first load hides nothing.
  if (format == AdFormat::BANNER && meaning == AdEvent::FailedToLoad) {
    // After a failed refresh the last ad is still up, and nobody hides a banner that is not loaded.
    if (std::exchange(isBannerLoaded_, false)) Client().HideBanner();
  }
  AdsManager::Instance->OnAdEvent(format, meaning, {NetworkName(), event.adUnit, event.error});
}

// An impression without a revenue is still reported, with 0.
void LevelPlayAdsNetwork::ReportPaid(const MediatedImpression& impression) const {
  AdsManager::Instance->AdOnPaidEvent({.type = NetworkName(), .adUnitId = impression.instanceId},
                                      {.platform = "IronSource",
                                       .currency = "USD",
                                       .revenue = impression.revenue.value_or(0),
                                       .networkName = impression.adNetwork,
                                       .type = impression.adUnit,
                                       .unitId = impression.instanceId,
                                       .unitName = impression.instanceName,
                                       .impressionId = impression.auctionId,
                                       .placementName = impression.placement});
}

}  // namespace recollect
