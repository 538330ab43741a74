/*
 * Plays an ad network whose loads succeed whenever there is consent. Load marks a format as ready,
 * Show uses that up and opens a card, and both report through events. Raise and ReportImpression
 * post to the host and look up the listener only when the posted call runs, so one registered in
 * the meantime is still heard.
 */
#include "host/services/local_mediation_client.h"

#include <array>
#include <utility>

namespace recollect {
namespace {

using enum MediationEvent::Kind;

std::string UnitOf(MediatedFormat format) {
  constexpr std::array kUnits = {"banner", "interstitial", "rewarded_video"};
  // The names must stand in the order of the enumerators; a value beyond them makes at() throw.
  return kUnits.at(static_cast<std::size_t>(format));
}

}  // namespace

std::string LocalMediationClient::PluginVersion() const { return RECOLLECT_VERSION; }

void LocalMediationClient::Start(const std::string& /*appKey*/) {
  host_.Post(WhileAlive([this] {
    if (const auto listener = onStarted_) listener();
  }));
}

void LocalMediationClient::LoadBanner(MediatedBannerSize /*size*/,
                                      MediatedBannerPosition /*position*/) {
  constexpr MediatedFormat kBanner = MediatedFormat::Banner;
  // Without consent the card stays as it was, and Load below reports the failure.
  if (HasAdConsent()) {
    banner_.Fill(Raiser(kBanner, Clicked), [this] { ReportImpression(kBanner, kBannerDollars); });
  }
  Load(kBanner);
}

void LocalMediationClient::Load(MediatedFormat format) {
  if (!HasAdConsent()) {
    Raise(format, FailedToLoad, kNoConsentError);
    return;
  }
  // Posted ahead of the Loaded event, so that with posts run in order IsReady is already true for
  // a listener that calls Show at once.
  host_.Post(WhileAlive([this, format] { ready_.insert(format); }));
  Raise(format, Loaded);
}

bool LocalMediationClient::IsReady(MediatedFormat format) const {
  // Consent is checked again, since it may have been withdrawn after loading.
  return ready_.contains(format) && HasAdConsent();
}

void LocalMediationClient::Show(MediatedFormat format) {
  if (!IsReady(format)) {
    Raise(format, ShowFailed, kNotReadyError);
    return;
  }
  // One load is good for one Show; the next needs another Load.
  ready_.erase(format);
  OpenFullScreenCard(Raiser(format, Clicked), Raiser(format, Closed));
  Raise(format, Opened);
  // A rewarded ad reports its reward in place of ShowSucceeded. Closed comes separately, from the
  // card.
  Raise(format, format == MediatedFormat::Rewarded ? RewardGranted : ShowSucceeded);
  ReportImpression(format, kFullScreenDollars);
}

void LocalMediationClient::Raise(MediatedFormat format, MediationEvent::Kind kind,
                                 std::optional<std::string> error) {
  MediationEvent event{.kind = kind, .error = std::move(error)};
  // A failed load carries no ad unit; the other kinds do.
  if (kind != FailedToLoad) event.adUnit = UnitOf(format);
  host_.Post(WhileAlive([this, format, event] {
    // A copy, because a listener may replace itself.
    if (const auto listener = listeners_[format]) listener(event);
  }));
}

std::function<void()> LocalMediationClient::Raiser(MediatedFormat format,
                                                   MediationEvent::Kind kind) {
  return WhileAlive([this, format, kind] { Raise(format, kind); });
}

void LocalMediationClient::ReportImpression(MediatedFormat format, double dollars) {
  // Filled in now and not in the posted call, so auction numbers follow the order of the reports,
  // from "1". A banner's instance is "local-banner".
  const MediatedImpression impression{.revenue = dollars,
                                      .adNetwork = kLocalNetworkName,
                                      .adUnit = UnitOf(format),
                                      .instanceId = "local-" + UnitOf(format),
                                      .auctionId = std::to_string(++auctions_)};
  host_.Post(WhileAlive([this, impression] {
    if (const auto listener = onImpression_) listener(impression);
  }));
}

}  // namespace recollect
