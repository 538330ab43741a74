// The adapter of the second network, which takes over under the not-responding and the region
// rule. It serves banners, interstitials and rewarded ads.
#pragma once

#include <string>

#include "ads/ads_network.h"
#include "platform/mediation_client.h"

namespace recollect {

class LevelPlayAdsNetwork : public AdsNetwork {
 public:
  MediatedBannerSize bannerSize = MediatedBannerSize::Standard;
  MediatedBannerPosition bannerPosition = MediatedBannerPosition::Bottom;

  AdsNetworkType NetworkName() const override { return AdsNetworkType::LEVELPLAY; }
  bool IsSDKActive() const override { return true; }
  void SetIds() override;
  /// This network has no test key.
  void SetTestIds() override { SetIds(); }
  void InitializeSDK() override;
  void DestroyAllAdFormats() override;
  void OnSDKInitializedEvent() override;
  void UnsubscribeAllEvents() override;

  bool HasAd(AdFormat format) const override;
  bool IsAdLoaded(AdFormat format) const override;
  void SystemCreate(AdFormat format) override;
  void SystemShow(AdFormat format) override;
  /// The client keeps a full-screen ad that it has loaded; only its events are no longer heard.
  void SystemDestroy(AdFormat format) override;
  void SystemHideBanner() override;
  int GetDP() const override;

 private:
  void Relay(AdFormat format, const MediationEvent& event);
  void ReportPaid(const MediatedImpression& impression) const;

  std::string appKey_;
  bool isBannerLoaded_ = false;
};

}  // namespace recollect
