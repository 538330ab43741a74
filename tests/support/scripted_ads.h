// An ads service whose network and consent client do what a test tells them to.
//
//     ScriptedNetwork& network = StartScriptedAds(*this);  // an interstitial is ready
//     ...
//     network.Report(AdFormat::INTERSTITIAL, AdEvent::Closed);
#pragma once

#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/ads_network.h"
#include "platform/consent_client.h"
#include "support/harness.h"

namespace recollect {

/// By default the player needs no form and ads are allowed.
class ScriptedConsent : public ConsentClient,
                        public ConsentForm,
                        public std::enable_shared_from_this<ScriptedConsent> {
 public:
  void Update(bool tagForUnderAgeOfConsent, ConsentAnswer onUpdated) override;
  void LoadForm(FormAnswer onLoaded) override;
  void Show(ConsentAnswer onDismissed) override { shows.push_back(std::move(onDismissed)); }
  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override { return requirement; }
  ConsentStatus Status() const override { return status; }
  bool CanRequestAds() const override { return canRequestAds; }

  PrivacyOptionsRequirementStatus requirement = PrivacyOptionsRequirementStatus::NotRequired;
  ConsentStatus status = ConsentStatus::NotRequired;
  bool canRequestAds = true;
  std::optional<ConsentError> updateError;
  std::optional<ConsentError> formError;
  int timesEachAnswer = 1;
  /// One for each time that the form was shown; call it to dismiss the form.
  std::vector<ConsentAnswer> shows;
};

/// Starts by itself, and reports nothing else until it is told to.
class ScriptedNetwork : public AdsNetwork {
 public:
  explicit ScriptedNetwork(AdsNetworkType type = AdsNetworkType::ADMOB) : type_(type) {}

  void Report(AdFormat format, AdEvent event);
  /// The calls since the last time, such as "Create BANNER".
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

  AdsNetworkType NetworkName() const override { return type_; }
  bool IsSDKActive() const override { return true; }
  void SetIds() override {}
  void SetTestIds() override {}
  void InitializeSDK() override;
  void DestroyAllAdFormats() override { calls_.emplace_back("Destroy all"); }
  bool HasAd(AdFormat /*format*/) const override { return true; }
  bool IsAdLoaded(AdFormat format) const override { return loaded_[format]; }
  void SystemCreate(AdFormat format) override { Note("Create", format); }
  void SystemShow(AdFormat format) override;
  void SystemDestroy(AdFormat format) override;
  void SystemHideBanner() override { Note("Hide", AdFormat::BANNER); }
  int GetDP() const override { return 50; }

  int timesStarted = 0;
  bool startsByItself = true;

 private:
  void Note(const std::string& call, AdFormat format);

  AdsNetworkType type_;
  PerFormat<bool> loaded_;
  std::vector<std::string> calls_;
};

AdsOptions UsingFormats(const std::vector<AdFormat>& formats);

/// Adds a service that outlives scenes and runs it until it has an interstitial ready to show.
ScriptedNetwork& StartScriptedAds(EngineTest& test);

}  // namespace recollect
