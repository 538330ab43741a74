#include "host/services/local_ad_client.h"

#include <fmt/core.h>

#include <cmath>
#include <thread>
#include <utility>

#include "host/common/threads.h"
#include "host/services/ad_cards.h"

namespace recollect {
namespace {

constexpr std::int64_t kMicrosPerDollar = 1'000'000;

/// Calls back in the next frame, on a thread of its own, or on the main thread where none can be
/// had. The frame waits for that thread, so that a run can be repeated exactly.
void CallBack(Host& host, std::function<void()> callback) {
  host.Post([callback = std::move(callback)] {
    std::jthread caller =
        StartThread(ThreadPurpose::AdCallbacks, "the main thread makes them", callback);
    if (!caller.joinable()) callback();
  });
}

template <class Interface>
class LocalAd : public Interface {
 public:
  LocalAd(Host& host, AdResponseInfo response) : host_(host), response_(std::move(response)) {}

  void Listen(AdListener listener) override { listener_ = std::move(listener); }
  AdResponseInfo ResponseInfo() const override { return response_; }

 protected:
  /// For a card, which may outlive its ad.
  std::function<void()> Deferred(std::function<void()> callback) const {
    return [&host = host_, callback = std::move(callback)] { CallBack(host, callback); };
  }

  void ReportImpression(double dollars) const {
    const AdValue value{std::llround(dollars * kMicrosPerDollar), "USD"};
    CallBack(host_, listener_.impression);
    CallBack(host_, [paid = listener_.paid, value] { paid(value); });
  }

  Host& host_;
  AdListener listener_;

 private:
  AdResponseInfo response_;
};

class LocalBannerView : public LocalAd<BannerView>, public Referable {
 public:
  using LocalAd::LocalAd;

  void Load(const AdRequest& /*request*/, LoadAnswer answer) override {
    std::optional<std::string> error;
    if (!HasAdConsent()) error = kNoConsentError;
    host_.Post(WhileAlive([this, error] {
      if (!error)
        banner_.Fill(Deferred(listener_.clicked), [this] { ReportImpression(kBannerDollars); });
    }));
    CallBack(host_, [answer = std::move(answer), error] { answer(error); });
  }

  void Show() override { banner_.SetWanted(true); }
  void Hide() override { banner_.SetWanted(false); }

 private:
  BannerCard banner_;
};

class LocalFullScreenAd : public LocalAd<FullScreenAd> {
 public:
  LocalFullScreenAd(Host& host, AdResponseInfo response, FullScreenKind kind)
      : LocalAd(host, std::move(response)), kind_(kind) {}

  bool CanShow() const override { return !shown_ && HasAdConsent(); }

  void Show(std::function<void()> onReward) override {
    if (!CanShow()) {
      CallBack(host_, [failed = listener_.failedToShow] { failed(kNotReadyError); });
      return;
    }
    shown_ = true;
    OpenFullScreenCard(Deferred(listener_.clicked), Deferred(listener_.closed));
    CallBack(host_, listener_.opened);
    ReportImpression(kFullScreenDollars);
    if (kind_ == FullScreenKind::Rewarded || kind_ == FullScreenKind::RewardedInterstitial) {
      CallBack(host_, std::move(onReward));
    }
  }

 private:
  FullScreenKind kind_;
  bool shown_ = false;
};

}  // namespace

std::string LocalAdClient::Version() const { return RECOLLECT_VERSION; }

void LocalAdClient::Start(std::function<void()> onStarted) {
  CallBack(host_, std::move(onStarted));
}

AdResponseInfo LocalAdClient::NextResponse(const std::string& unitId) {
  return {fmt::format("{}#{}", unitId, ++responses_), kLocalNetworkName};
}

std::shared_ptr<BannerView> LocalAdClient::CreateBanner(const std::string& unitId, AdSize /*size*/,
                                                        AdPosition /*position*/) {
  return std::make_shared<LocalBannerView>(host_, NextResponse(unitId));
}

void LocalAdClient::Load(FullScreenKind kind, const std::string& unitId,
                         const AdRequest& /*request*/, LoadAnswer answer) {
  std::shared_ptr<FullScreenAd> ad;
  if (HasAdConsent()) ad = std::make_shared<LocalFullScreenAd>(host_, NextResponse(unitId), kind);
  CallBack(host_, [answer = std::move(answer), ad] { answer(ad, ad ? "" : kNoConsentError); });
}

}  // namespace recollect
