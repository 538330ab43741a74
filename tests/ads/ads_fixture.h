// An ads service on an empty scene, with a scripted consent client and two scripted networks.
#pragma once

#include "ads/ad_phases.h"
#include "platform/clients.h"
#include "support/scripted_ad_client.h"
#include "support/scripted_ads.h"

namespace recollect {

using enum AdEvent;
using enum AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public EngineTest {
 protected:
  static AdsManager& Ads() { return *AdsManager::Instance; }

  /// Makes the service without starting it, in place of an earlier one.
  void Create(const AdsOptions& options, const AdsConfiguration& config = {}) {
    if (AdsManager::Instance) Ads().node().Destroy();
    Node& node = Stage().AddChild("Ads");
    node.Add<AdsManager>(options).SetAdsConfiguration(config);
    AddNetworks(node);
    StepFrames();
  }

  /// Runs until the networks have started and the first requests are out.
  void Start() {
    Ads().StartInitialization();
    StepFrames(6);
  }

  void Start(const std::vector<AdFormat>& formats, const AdsConfiguration& config = {}) {
    Create(UsingFormats(formats), config);
    Start();
  }

  virtual void AddNetworks(Node& node) {
    network = node.Add<ScriptedNetwork>();
    second = node.Add<ScriptedNetwork>(AdsNetworkType::LEVELPLAY);
  }

  void Assemble() override {
    EngineTest::Assemble();
    host().clients().consent = consent;
    host().clients().notResponding = std::make_shared<ScriptedDetector>();
  }

  std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
  Ref<ScriptedNetwork> network;
  Ref<ScriptedNetwork> second;
};

/// Counts how often a signal is raised.
class Counter : public Referable {
 public:
  template <class... Args>
  explicit Counter(Signal<Args...>& signal) {
    signal.Subscribe(*this, [this](Args...) { ++count; });
  }

  int count = 0;
};

}  // namespace recollect
