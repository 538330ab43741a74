// The adapters of two networks whose clients are not part of this program. They say so when the
// service asks, and are then left alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_network.h"

namespace recollect {

class XMediatorAdsNetwork : public AdsNetwork {
 public:
  struct XMediatorAdIds {
    std::string appKey;
    std::string banner;
    std::string interstitial;
    std::string rewarded;
  };

  const XMediatorAdIds& currentAdIds() const { return currentAdIds_; }

  AdsNetworkType NetworkName() const override { return AdsNetworkType::X3M; }
  bool IsSDKActive() const override;
  void SetIds() override { ReadIds("ads.xMediator.ids"); }
  void SetTestIds() override { ReadIds("ads.xMediator.testIds"); }
  void InitializeSDK() override;
  void DestroyAllAdFormats() override;

 private:
  void ReadIds(const std::string& path);

  XMediatorAdIds currentAdIds_;
};

/// A network that rewards ads watched offline.
class PlaygapAdsNetwork : public AdsNetwork {
 public:
  const std::string& currentAppKey() const { return currentAppKey_; }
  void ClaimRewards() const;

  AdsNetworkType NetworkName() const override { return AdsNetworkType::PLAYGAP; }
  bool IsSDKActive() const override;
  void SetIds() override;
  void SetTestIds() override;
  void InitializeSDK() override;
  void DestroyAllAdFormats() override { cachedAdUnitIds_.clear(); }
  bool HasAd(AdFormat format) const override;
  bool IsAdLoaded(AdFormat format) const override { return HasAd(format); }
  void SystemShow(AdFormat format) override;

  // What its client would call.
  void OnClientStarted(const std::optional<std::string>& error);
  static void OnShowPlayback(AdFormat format, const std::string& period);
  void OnImpressionRecorded(AdFormat format, const std::string& impressionId) const;
  /// A failed show, a close or an earned reward.
  void Report(AdFormat format, AdEvent event, std::optional<std::string> error = {}) const;

 private:
  void LogCannotCall(std::string_view operation) const;

  std::string currentAppKey_;
  std::map<AdFormat, std::vector<std::string>> cachedAdUnitIds_;
};

/// Has nothing to send while that network's client is absent.
class PlaygapConnectionEventSender : public Component {};

}  // namespace recollect
