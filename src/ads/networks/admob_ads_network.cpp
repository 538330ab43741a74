/*
 * Loads and shows ads through the host's ad client and turns its answers into reports to
 * AdsManager. SetIds or SetTestIds must run before the first load, since UnitOf reads the unit ids
 * from ids_; InitializeSDK then configures and starts the client. SystemCreate requests an ad, its
 * answer lands in banner_ or fullScreenAds_, and SystemShow and SystemDestroy work on what is held
 * there. Client callbacks pass through OnMainThread, so they change this state only in work posted
 * to the host. loading_ marks the formats whose load has not been answered yet.
 */
#include "ads/networks/admob_ads_network.h"

#include <utility>

#include "ads/ads_manager.h"
#include "ads/mediated_networks.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/settings.h"
#include "platform/clients.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr int kPhoneBannerDp = 50;
constexpr int kLargeBannerDp = 90;
// Paid values arrive in millionths of the currency unit: 2,500,000 micros are reported as 2.5.
constexpr float kMicrosPerUnit = 1'000'000;

AdClient& Client() { return *TheHost().clients().ads; }

AdmobAdsNetwork::AdmobIds IdsAt(const std::string& path) {
  const auto text = [&](const std::string& name) { return SettingText(path + "." + name); };
  const auto phases = [&](const std::string& name) {
    return AdmobAdsNetwork::PhasesAdIds{text(name + ".high"), text(name + ".medium"),
                                        text(name + ".normal")};
  };
  // Filled by position, so this order must match the fields of AdmobIds. A phased id is one level
  // deeper: the high banner id is read from "ads.admob.ids.banner.high".
  return {text("appId"),
          phases("banner"),
          phases("interstitial"),
          text("rewarded"),
          text("rewardedInterstitial"),
          text("appOpenAd"),
          text("native")};
}

const std::string& SelectAdIdFromCurrentPhase(const AdmobAdsNetwork::PhasesAdIds& ids) {
  // Read at each request, so a change of phase affects the next load and not an ad already held.
  // Phases without a case of their own use the normal id.
  switch (AdsManager::Instance->CurrentAdPhase()) {
    case AdPhase::HIGH_CPM: return ids.high;
    case AdPhase::MEDIUM_CPM: return ids.medium;
    default: return ids.normal;
  }
}

FullScreenKind KindOf(AdFormat format) {
  switch (format) {
    case AdFormat::REWARDED: return FullScreenKind::Rewarded;
    case AdFormat::REWARDED_INTERSTITIAL: return FullScreenKind::RewardedInterstitial;
    case AdFormat::APP_OPEN_AD: return FullScreenKind::AppOpen;
    // Stands for INTERSTITIAL alone, because SystemCreate returns before this call for banners and
    // native ads.
    default: return FullScreenKind::Interstitial;
  }
}

void LogNoNativeAds(std::string_view operation) {
  LogError("[AdmobAdsSystem.{}] => KVX_NATIVE_ADS not defined.", operation);
}

}  // namespace

template <class Work>
auto AdmobAdsNetwork::OnMainThread(Work work) const {
  // Calling the result only posts the work to the host. Arguments are taken and captured by value
  // because the client's own objects may be gone when the work runs, and the work is copied for
  // each call because a listener can fire many times.
  return [&host = TheHost(), work = WhileAlive(std::move(work))](auto... arguments) {
    host.Post([later = work, arguments...]() mutable { later(arguments...); });
  };
}

void AdmobAdsNetwork::SetIds() { ids_ = IdsAt("ads.admob.ids"); }
void AdmobAdsNetwork::SetTestIds() { ids_ = IdsAt("ads.admob.testIds"); }

void AdmobAdsNetwork::InitializeSDK() {
  AdsManager& ads = *AdsManager::Instance;
  ads.Log(fmt::format("[{}] Initializing...", NameOf(NetworkName())));
  AdRequestConfiguration configuration{.childDirected = ads.TagForChildDirectedTreatment(),
                                       .maxRating = AdContentRating::GeneralAudiences};
  // Outside the GDPR the age-of-consent field keeps its default.
  if (ads.IsUserUnderGDPR()) configuration.underAgeOfConsent = configuration.childDirected;
  MediatedNetworksUserConsent::SetConsent();
  // Consent and configuration go in before Start, so they are already set when the networks
  // initialize.
  Client().Configure(configuration);
  Client().Start(OnMainThread([this] {
    AdsManager::Instance->Log(fmt::format("[{}] Initialization SUCCESS. Version {}",
                                          NameOf(NetworkName()), Client().Version()));
    OnSDKInitializedEvent();
  }));
}

void AdmobAdsNetwork::DestroyAllAdFormats() {
  for (const AdFormat format : kAdFormats) SystemDestroy(format);
}

bool AdmobAdsNetwork::IsAdLoaded(AdFormat format) const {
  if (format == AdFormat::NATIVE_AD) LogNoNativeAds("IsNativeAdLoaded");
  // A banner counts from the moment its view exists, which includes the time of its first load.
  // Other formats need a held ad that can still be shown.
  if (format == AdFormat::BANNER) return banner_ != nullptr;
  return fullScreenAds_[format] && fullScreenAds_[format]->CanShow();
}

void AdmobAdsNetwork::SystemCreate(AdFormat format) {
  // Set before the request, because OnFullScreenAnswer drops an answer that finds the flag clear.
  loading_[format] = true;
  if (format == AdFormat::BANNER) {
    CreateBanner();
    return;
  }
  const auto answer =
      OnMainThread([this, format](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
        OnFullScreenAnswer(format, std::move(ad), error);
      });
  if (format == AdFormat::NATIVE_AD) {
    LogNoNativeAds("SystemCreateNativeAd");
    // Without an answer the loads of all other formats would wait for ever.
    answer(nullptr, std::string("Native ads are not part of this program"));
    return;
  }
  Client().Load(KindOf(format), UnitOf(format), RequestBuilder(false), answer);
}

void AdmobAdsNetwork::CreateBanner() {
  banner_ = Client().CreateBanner(UnitOf(AdFormat::BANNER), GetBannerSize(), bannerPosition);
  banner_->Listen(ListenerFor(AdFormat::BANNER));
  const bool collapsible = AdsManager::Instance->currentBanner() == BannerType::COLLAPSIBLE;
  banner_->Load(RequestBuilder(collapsible),
                OnMainThread([this, view = std::weak_ptr(banner_)](const auto& error) {
                  // Ignores answers from a view that has since been replaced or destroyed. The
                  // test of banner_ comes first because after a reset both sides could be null and
                  // compare equal. The weak pointer keeps the callback from owning the view that
                  // holds it.
                  if (banner_ && view.lock() == banner_) OnBannerAnswer(error);
                }));
}

void AdmobAdsNetwork::OnBannerAnswer(const std::optional<std::string>& error) {
  // A view whose refresh fails still has its last ad; one whose first load fails has nothing.
  const bool first = std::exchange(loading_[AdFormat::BANNER], false);
  // Dropped before the report, so IsAdLoaded already says false when AdsManager handles the
  // failure.
  if (error && first) banner_.reset();
  Report(AdFormat::BANNER, error ? AdEvent::FailedToLoad : AdEvent::Loaded, error);
}

void AdmobAdsNetwork::OnFullScreenAnswer(AdFormat format, std::shared_ptr<FullScreenAd> ad,
                                         const std::string& error) {
  // Reading the flag also clears it, so a second answer to the same load is ignored.
  if (!std::exchange(loading_[format], false)) return;
  if (!ad) {
    Report(format, AdEvent::FailedToLoad, error);
    return;
  }
  // The listener is attached and the ad stored before Loaded is reported, since a subscriber may
  // show the ad straight away, as AppOpenAdLoading does.
  ad->Listen(ListenerFor(format));
  fullScreenAds_[format] = std::move(ad);
  Report(format, AdEvent::Loaded);
}

void AdmobAdsNetwork::SystemShow(AdFormat format) {
  if (format == AdFormat::BANNER) {
    if (banner_) banner_->Show();
  } else if (const auto& ad = fullScreenAds_[format]) {
    // The reward comes through the callback given to Show, not through the listener. Without a
    // held ad nothing is shown or reported.
    ad->Show(OnMainThread([this, format] { Report(format, AdEvent::EarnedReward); }));
  }
}

void AdmobAdsNetwork::SystemHideBanner() {
  if (banner_) banner_->Hide();
}

void AdmobAdsNetwork::SystemDestroy(AdFormat format) {
  if (format == AdFormat::NATIVE_AD) {
    AdsNetwork::SystemDestroy(format);
    LogNoNativeAds("SystemDestroyNativeAd");
  }
  if (format == AdFormat::BANNER) banner_.reset();
  // Banners and native ads get here too, but their slot is never filled, so the reset does nothing
  // for them.
  fullScreenAds_[format].reset();
}

int AdmobAdsNetwork::GetDP() const {
  // Adaptive and Leaderboard both count as 90; only the plain phone banner gives 50.
  return GetBannerSize() == AdSize::Banner ? kPhoneBannerDp : kLargeBannerDp;
}

AdSize AdmobAdsNetwork::GetBannerSize() const {
  if (bannerSize == BannerSize::ADAPTIVE) return AdSize::Adaptive;
  return AdsManager::IsTablet() ? AdSize::Leaderboard : AdSize::Banner;
}

void AdmobAdsNetwork::RegisterNativeAdResources(const NativeAdDisplayObjects& /*displayObjects*/) {
  LogNoNativeAds("GetNativeAdResources");
}

std::shared_ptr<NativeAdResources> AdmobAdsNetwork::RetrieveNativeAdResources() {
  LogNoNativeAds("RetrieveNativeAdResources");
  return nullptr;
}

std::string AdmobAdsNetwork::UnitOf(AdFormat format) const {
  switch (format) {
    case AdFormat::BANNER: return SelectAdIdFromCurrentPhase(ids_.banner);
    case AdFormat::INTERSTITIAL: return SelectAdIdFromCurrentPhase(ids_.interstitial);
    case AdFormat::REWARDED: return ids_.rewarded;
    case AdFormat::REWARDED_INTERSTITIAL: return ids_.rewardedInterstitial;
    // Stands for APP_OPEN_AD; native ads ask for no unit, as SystemCreate answers them itself.
    default: return ids_.appOpenAd;
  }
}

AdRequest AdmobAdsNetwork::RequestBuilder(bool collapsibleBanner) const {
  AdRequest request;
  // Asks for ads that are not personalised.
  if (AdsManager::Instance->TagForChildDirectedTreatment()) request.extras["npa"] = "1";
  // A position with an enum value above Bottom sends no collapsible entry, so that banner is
  // requested as a plain one.
  if (collapsibleBanner && bannerPosition <= AdPosition::Bottom) {
    request.extras["collapsible"] = bannerPosition == AdPosition::Top ? "top" : "bottom";
  }
  return request;
}

AdListener AdmobAdsNetwork::ListenerFor(AdFormat format) {
  const auto relay = [&](AdEvent event) {
    // The parameter pack lets one lambda serve callbacks with and without an error text; without
    // one, Report uses its default.
    return OnMainThread([this, format, event](auto... error) { Report(format, event, error...); });
  };
  return {
      .opened = relay(AdEvent::Shown),
      .failedToShow = relay(AdEvent::FailedToShow),
      .impression = relay(AdEvent::Impression),
      .clicked = relay(AdEvent::Clicked),
      .closed = relay(AdEvent::Closed),
      .paid = OnMainThread([this, format](const AdValue& value) { ReportPaid(format, value); })};
}

AdResponseInfo AdmobAdsNetwork::ResponseOf(AdFormat format) const {
  const ClientAd* ad = fullScreenAds_[format].get();
  if (format == AdFormat::BANNER) ad = banner_.get();
  return ad ? ad->ResponseInfo() : AdResponseInfo();
}

void AdmobAdsNetwork::Report(AdFormat format, AdEvent event,
                             std::optional<std::string> error) const {
  AdCallbackInfo info{.type = NetworkName(), .error = std::move(error)};
  // After a failed load the slot is empty or still holds an earlier ad, whose id would not belong
  // to this event. Banner reports carry no id here, though ReportPaid does send one for them.
  if (format != AdFormat::BANNER && event != AdEvent::FailedToLoad) {
    info.adUnitId = ResponseOf(format).responseId;
  }
  AdsManager::Instance->OnAdEvent(format, event, info);
}

void AdmobAdsNetwork::ReportPaid(AdFormat format, const AdValue& value) const {
  // Read when the posted work runs; if the ad has been destroyed by then, ResponseOf gives an
  // empty record and the revenue is still reported.
  const AdResponseInfo response = ResponseOf(format);
  AdsManager::Instance->AdOnPaidEvent({.type = NetworkName(), .adUnitId = response.responseId},
                                      {.platform = "Admob",
                                       .currency = value.currency,
                                       .revenue = static_cast<float>(value.micros) / kMicrosPerUnit,
                                       .networkName = response.adapterClassName});
}

}  // namespace recollect
