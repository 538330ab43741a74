// The local ad network, except that its full-screen ads now and then fail to load, answer a load
// twice, fail to show, or are shown without a word or a card.
#pragma once

#include "engine/random.h"
#include "host/services/local_ad_client.h"

namespace recollect {

class UnreliableAds : public LocalAdClient {
 public:
  UnreliableAds(Host& host, std::uint64_t seed) : LocalAdClient(host), host_(host), random_(seed) {}

  void Load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
            LoadAnswer answer) override {
    // Four of the seven draws spoil the load in some way, and the other three leave it to the
    // local network.
    switch (random_.Range(0, 7)) {
      case 0: return host_.Post([answer] { answer(nullptr, "no fill"); });
      case 1: return Give(answer, std::make_shared<Dud>(host_, Dud::Kind::FailsToShow));
      case 2: return Give(answer, std::make_shared<Dud>(host_, Dud::Kind::Silent));
      case 3: {
        // The load itself is a real one; its outcome, an ad or an error, is passed on two times
        // with the same arguments. The caller has to cope with a second answer to a request it has
        // already settled.
        auto twice = [answer](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
          answer(ad, error);
          answer(ad, error);
        };
        return LocalAdClient::Load(kind, unitId, request, twice);
      }
      default: LocalAdClient::Load(kind, unitId, request, std::move(answer));
    }
  }

 private:
  class Dud : public FullScreenAd {
   public:
    enum class Kind : std::uint8_t { FailsToShow, Silent };

    Dud(Host& host, Kind kind) : host_(host), kind_(kind) {}

    void Listen(AdListener listener) override { listener_ = std::move(listener); }
    AdResponseInfo ResponseInfo() const override { return {}; }
    bool CanShow() const override { return true; }
    void Show(std::function<void()> /*onReward*/) override {
      if (kind_ == Kind::FailsToShow) {
        // The callback is copied when the ad is shown, so the posted call doesn't need the Dud to
        // be alive any more. Listen has to come before Show. A Silent ad posts nothing, and its
        // caller hears neither of a failure nor of a reward.
        host_.Post([failed = listener_.failedToShow] { failed("a dud"); });
      }
    }

   private:
    Host& host_;
    Kind kind_;
    AdListener listener_;
  };

  // The ad is moved into the posted call, which keeps it alive until the answer has been given.
  void Give(const LoadAnswer& answer, std::shared_ptr<FullScreenAd> ad) {
    host_.Post([answer, ad = std::move(ad)] { answer(ad, ""); });
  }

  Host& host_;
  Random random_;
};

}  // namespace recollect
