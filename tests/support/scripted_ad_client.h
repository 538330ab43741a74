// The first ad network's client and the not-responding detector of a test. They note what they are
// asked and answer nothing by themselves, so no ad gets in a test's way.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/ad_client.h"
#include "platform/not_responding_detector.h"

namespace recollect {

class ScriptedAd : public BannerView, public FullScreenAd {
 public:
  void Listen(AdListener heard) override { listener = std::move(heard); }
  AdResponseInfo ResponseInfo() const override { return {"response", "adapter"}; }
  void Load(const AdRequest& request, LoadAnswer answer) override { onLoad(request, answer); }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool CanShow() const override { return !shown; }
  void Show(std::function<void()> onReward) override {
    shown = true;
    reward = std::move(onReward);
  }

  std::function<void(const AdRequest&, const LoadAnswer&)> onLoad;
  AdListener listener;
  std::function<void()> reward;
  bool shown = false;
};

class ScriptedAdClient : public AdClient {
 public:
  struct PendingLoad {
    std::string unitId;
    AdRequest request;
    /// Answers with an ad, which lives for as long as the game holds it.
    std::function<std::weak_ptr<ScriptedAd>()> fill;
    std::function<void()> fail;
  };

  std::string Version() const override { return "0"; }
  void Configure(const AdRequestConfiguration& given) override { configuration = given; }
  void SetDataProcessingOptions(const std::vector<std::string>&, int, int) override {}
  void Start(std::function<void()> onStarted) override { reportStart = std::move(onStarted); }
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  void Load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
            LoadAnswer answer) override;

  AdRequestConfiguration configuration;
  std::function<void()> reportStart;
  std::deque<PendingLoad> loads;
};

class ScriptedDetector : public NotRespondingDetector {
 public:
  void Create(Listener heard) override { listener = std::move(heard); }
  void Start() override { ++starts; }
  void ForceANR() override { listener.detected("forced"); }

  Listener listener;
  int starts = 0;
};

}  // namespace recollect
