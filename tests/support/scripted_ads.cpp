/*
 * Plays consent and ad network for the ads manager: answers are posted to the host rather than
 * given inside the call, and network calls are noted as text for the test to take.
 */
#include "support/scripted_ads.h"

#include "engine/node.h"
#include "platform/clients.h"

namespace recollect {

void ScriptedConsent::Update(bool /*tagForUnderAgeOfConsent*/, ConsentAnswer onUpdated) {
  // With timesEachAnswer at 2, one request is answered twice; at 0, never.
  for (int i = 0; i < timesEachAnswer; ++i) {
    TheHost().Post([onUpdated, error = updateError] { onUpdated(error); });
  }
}

void ScriptedConsent::LoadForm(FormAnswer onLoaded) {
  const auto form = formError ? nullptr : shared_from_this();
  for (int i = 0; i < timesEachAnswer; ++i) {
    TheHost().Post([onLoaded, form, error = formError] { onLoaded(form, error); });
  }
}

void ScriptedNetwork::Report(AdFormat format, AdEvent event) {
  // Set before the manager hears of the event, so that IsAdLoaded already agrees if it asks.
  if (event == AdEvent::Loaded) loaded_[format] = true;
  AdsManager::Instance->OnAdEvent(format, event, {type_, std::nullopt, std::nullopt});
}

void ScriptedNetwork::InitializeSDK() {
  ++timesStarted;
  if (startsByItself) TheHost().Post(WhileAlive([this] { OnSDKInitializedEvent(); }));
}

void ScriptedNetwork::SystemShow(AdFormat format) {
  Note("Show", format);
  // Showing uses up a full-screen ad, while a banner stays loaded.
  if (format != AdFormat::BANNER) loaded_[format] = false;
}

void ScriptedNetwork::SystemDestroy(AdFormat format) {
  Note("Destroy", format);
  loaded_[format] = false;
}

void ScriptedNetwork::Note(const std::string& call, AdFormat format) {
  calls_.push_back(call + " " + std::string(NameOf(format)));
}

AdsOptions UsingFormats(const std::vector<AdFormat>& formats) {
  AdsOptions options;
  options.detectANR = false;
  for (const AdFormat format : formats) options.adsToUse[format] = true;
  return options;
}

ScriptedNetwork& StartScriptedAds(EngineTest& test) {
  Node& node = test.Stage().AddChild("AdsManager");
  // Put in place before the manager is added and started, so that it meets this client.
  TheHost().clients().consent = std::make_shared<ScriptedConsent>();
  auto& ads = node.Add<AdsManager>(UsingFormats({AdFormat::BANNER, AdFormat::INTERSTITIAL}));
  auto& network = node.Add<ScriptedNetwork>();
  node.KeepAcrossScenes();
  node.Awaken();
  ads.StartInitialization();
  // Waits for the manager's first call to the network, and drains the calls noted so far.
  test.StepUntil([&] { return !network.TakeCalls().empty(); });
  network.Report(AdFormat::INTERSTITIAL, AdEvent::Loaded);
  return network;
}

}  // namespace recollect
