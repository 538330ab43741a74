// The adapter of the first network. It picks banner and interstitial units by ad phase, and hands
// each of its client's callbacks over to the main thread before acting on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/ads_network.h"
#include "platform/ad_client.h"

namespace recollect {

class AdmobAdsNetwork : public AdsNetwork {
 public:
  enum class BannerSize : std::uint8_t { STANDARD, ADAPTIVE };

  struct PhasesAdIds {
    std::string high;
    std::string medium;
    std::string normal;
  };

  struct AdmobIds {
    std::string appId;
    PhasesAdIds banner;
    PhasesAdIds interstitial;
    std::string rewarded;
    std::string rewardedInterstitial;
    std::string appOpenAd;
    std::string native;
  };

  BannerSize bannerSize = BannerSize::ADAPTIVE;
  AdPosition bannerPosition = AdPosition::Bottom;

  AdsNetworkType NetworkName() const override { return AdsNetworkType::ADMOB; }
  bool IsSDKActive() const override { return true; }
  void SetIds() override;
  void SetTestIds() override;
  void InitializeSDK() override;
  void DestroyAllAdFormats() override;

  /// Native ads are claimed too, though every operation on them only logs an error.
  bool HasAd(AdFormat /*format*/) const override { return true; }
  /// A banner view counts as loaded while its first load is still running.
  bool IsAdLoaded(AdFormat format) const override;
  void SystemCreate(AdFormat format) override;
  void SystemShow(AdFormat format) override;
  void SystemDestroy(AdFormat format) override;
  void SystemHideBanner() override;
  int GetDP() const override;
  void RegisterNativeAdResources(const NativeAdDisplayObjects& displayObjects) override;
  std::shared_ptr<NativeAdResources> RetrieveNativeAdResources() override;

 private:
  /// Wraps `work` into a callback that any thread may call.
  template <class Work>
  auto OnMainThread(Work work) const;

  std::string UnitOf(AdFormat format) const;
  AdRequest RequestBuilder(bool collapsibleBanner) const;
  AdSize GetBannerSize() const;

  void CreateBanner();
  void OnBannerAnswer(const std::optional<std::string>& error);
  void OnFullScreenAnswer(AdFormat format, std::shared_ptr<FullScreenAd> ad,
                          const std::string& error);
  AdListener ListenerFor(AdFormat format);
  /// Of the ad that is held now.
  AdResponseInfo ResponseOf(AdFormat format) const;
  void Report(AdFormat format, AdEvent event, std::optional<std::string> error = {}) const;
  void ReportPaid(AdFormat format, const AdValue& value) const;

  AdmobIds ids_;
  std::shared_ptr<BannerView> banner_;
  PerFormat<std::shared_ptr<FullScreenAd>> fullScreenAds_;
  /// A load has been asked for and has had no answer yet.
  PerFormat<bool> loading_;
};

}  // namespace recollect
