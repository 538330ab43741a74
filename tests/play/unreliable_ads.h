// The local ad network, except that its full-screen ads now and then fail to load or to show.
#pragma once

#include "engine/random.h"
#include "host/services/local_ad_client.h"

namespace recollect {

class UnreliableAds : public LocalAdClient {
 public:
  UnreliableAds(Host& host, std::uint64_t seed) : LocalAdClient(host), host_(host), random_(seed) {}

  void Load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
            LoadAnswer answer) override {
    switch (random_.Range(0, 5)) {
      case 0: return host_.Post([answer] { answer(nullptr, "no fill"); });
      case 1: return host_.Post([answer, ad = std::make_shared<Dud>(host_)] { answer(ad, ""); });
      default: LocalAdClient::Load(kind, unitId, request, std::move(answer));
    }
  }

 private:
  class Dud : public FullScreenAd {
   public:
    explicit Dud(Host& host) : host_(host) {}

    void Listen(AdListener listener) override { listener_ = std::move(listener); }
    AdResponseInfo ResponseInfo() const override { return {}; }
    bool CanShow() const override { return true; }
    void Show(std::function<void()> /*onReward*/) override {
      host_.Post([failed = listener_.failedToShow] { failed("a dud"); });
    }

   private:
    Host& host_;
    AdListener listener_;
  };

  Host& host_;
  Random random_;
};

}  // namespace recollect
