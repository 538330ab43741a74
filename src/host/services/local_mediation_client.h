// The second ad network, served from this machine with the same cards as the first.
#pragma once

#include <map>
#include <set>

#include "host/services/ad_cards.h"
#include "platform/host.h"
#include "platform/mediation_client.h"

namespace recollect {

class LocalMediationClient : public MediationClient, public Referable {
 public:
  explicit LocalMediationClient(Host& host) : host_(host) {}

  void ListenToStart(std::function<void()> listener) override { onStarted_ = std::move(listener); }
  void ListenToImpressions(std::function<void(const MediatedImpression&)> listener) override {
    onImpression_ = std::move(listener);
  }
  void ListenTo(MediatedFormat format,
                std::function<void(const MediationEvent&)> listener) override {
    listeners_[format] = std::move(listener);
  }

  std::string PluginVersion() const override;
  /// Its cards are the same for everyone, and it has no parts that could be missing.
  void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) override {}
  void ValidateIntegration() override {}
  void Start(const std::string& appKey) override;

  void LoadBanner(MediatedBannerSize size, MediatedBannerPosition position) override;
  void DisplayBanner() override { banner_.SetWanted(true); }
  void HideBanner() override { banner_.SetWanted(false); }
  void DestroyBanner() override { banner_.Clear(); }

  void Load(MediatedFormat format) override;
  bool IsReady(MediatedFormat format) const override;
  void Show(MediatedFormat format) override;

 private:
  void Raise(MediatedFormat format, MediationEvent::Kind kind,
             std::optional<std::string> error = {});
  /// For a card.
  std::function<void()> Raiser(MediatedFormat format, MediationEvent::Kind kind);
  void ReportImpression(MediatedFormat format, double dollars);

  Host& host_;
  std::function<void()> onStarted_;
  std::function<void(const MediatedImpression&)> onImpression_;
  std::map<MediatedFormat, std::function<void(const MediationEvent&)>> listeners_;
  std::set<MediatedFormat> ready_;
  BannerCard banner_;
  int auctions_ = 0;
};

}  // namespace recollect
