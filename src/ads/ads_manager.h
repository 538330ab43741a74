// The one ads service. The game says when a banner or an interstitial would suit; the service
// decides, by consent, phase and pace, whether one is shown. A show that cannot happen is declined.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_callbacks.h"
#include "ads/ads_configuration.h"
#include "ads/ads_notifications.h"
#include "ads/ads_options.h"
#include "foundation/initializable_system.h"
#include "foundation/singleton.h"

namespace recollect {

class AdPhases;
class AdRequests;
class AdsNetwork;
class ConsentFlow;
class NativeAdDisplayObjects;
class NetworkTable;
struct NativeAdResources;

/// It never starts itself: the start order does. Its adapters are components of its node.
class AdsManager : public SingletonInitializableSystem<AdsManager>,
                   public AdsNotifications,
                   public AdCallbacks {
 public:
  explicit AdsManager(AdsOptions options = {});
  ~AdsManager() override;

  // Full-screen ads.

  /// To wait for the ad, ask `WillInterstitialBeShown` first and, if so, subscribe to both
  /// `OnInterstitialClosed` and `OnInterstitialFailedToShow`.
  void ShowInterstitialAd();
  bool WillInterstitialBeShown() const;
  void ShowRewarded(std::function<void()> onReward = {});
  void ShowRewardedInterstitial(std::function<void()> onReward = {});
  void ShowAppOpenAd();
  /// Call before sending the player away, so that no ad greets them when they come back.
  void SetAppPausedInternally() { appPausedInternally_ = true; }
  /// An app-open ad is tried at every so many pauses and resumes: with 2, at each return.
  int GetAppOpenAdFrequency() const { return kAppOpenAdFrequency; }

  // The banner.

  /// The wish stands until `HideBanner`, also while no banner can be shown.
  void ShowBanner(bool collapsible = false);
  void HideBanner();
  void DestroyBanner();
  bool IsBannerShowing() const { return showing_[AdFormat::BANNER]; }
  bool ShouldShowBanner() const { return IsUsingAdFormat(AdFormat::BANNER) && hasToShowBanner_; }
  /// As a share of the screen's height, shown or not; 0 without banners.
  float GetBannerHeight() const;
  BannerType currentBanner() const { return currentBanner_; }

  // Consent.

  /// Lets the start-up show its form, now or once it has loaded.
  void ShowConsentFormToInitialize();
  /// Ends when consent is settled, the service is not starting, or a time-out above 0 has passed.
  Routine WaitConsentFormCompleteOrFail(float waitSecondsInterval, float secondsTimeOut);
  /// Lets the player change their answer.
  void ShowConsentForm();
  bool IsConsentProcessCompleted() const;
  bool IsConsentFormModificationEnabled() const;
  bool IsUserUnderGDPR() const;

  // Formats and networks.

  bool IsUsingAdFormat(AdFormat format) const;
  bool IsAdFormatShowing(AdFormat format) const { return showing_[format]; }
  /// The service has started, uses the format, and has an ad of it ready.
  bool IsAdLoaded(AdFormat format) const;
  bool IsInterstitialAdLoaded() const { return IsAdLoaded(AdFormat::INTERSTITIAL); }
  bool IsRewardedAdLoaded() const { return IsAdLoaded(AdFormat::REWARDED); }
  bool IsRewardedInterstitialAdLoaded() const {
    return IsAdLoaded(AdFormat::REWARDED_INTERSTITIAL);
  }
  bool IsAppOpenAdLoaded() const { return IsAdLoaded(AdFormat::APP_OPEN_AD); }
  bool IsNativeAdLoaded() const { return IsAdLoaded(AdFormat::NATIVE_AD); }
  AdsNetworkType GetAdsNetworkType(AdFormat format) const;
  /// The format must have an adapter.
  AdsNetwork& GetNetwork(AdFormat format) const;
  AdsNetwork* TryGetNetwork(AdFormat format) const;
  void ShutdownUnusedSystems();
  void LogAdNetworksUsed() const;

  std::shared_ptr<NativeAdResources> GetNativeAdResources(
      const NativeAdDisplayObjects& displayObjects);

  // Rewards earned offline, for a network that is not part of this program.

  using OfflineRewards = std::optional<std::vector<std::string>>;
  static OfflineRewards GetOfflineUnclaimedRewards() { return std::nullopt; }
  static OfflineRewards GetOfflineClaimedRewards() { return std::nullopt; }
  static int GetOfflineUnclaimedRewardCount() { return -1; }
  static int GetOfflineClaimedRewardCount() { return -1; }
  static void ClaimOfflineRewards();

  // Settings.

  const AdsOptions& options() const { return options_; }
  bool TestAds() const { return options_.testAds; }
  bool TagForChildDirectedTreatment() const { return options_.tagForChildDirectedTreatment; }
  void SetInitMode(AdsInitMode mode) { options_.initMode = mode; }
  const AdsConfiguration& AdsConfig() const { return adsConfig_; }
  void SetAdsConfiguration(const AdsConfiguration& config) { adsConfig_ = config; }
  float TimeBetweenFullScreenAdShow() const { return adsConfig_.TimeBetweenFullScreenAds; }
  static float TimeBetweenAdRequests();
  AdPhase CurrentAdPhase() const;
  static bool IsTablet();

  // For the adapters.

  void OnAdEvent(AdFormat format, AdEvent event, const AdCallbackInfo& info) override;
  void AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data);
  /// `context` is the format that the line is about.
  void Log(const std::string& text, AdFormat context = AdFormat::NONE, bool writeToLog = true);
  void OnLogReceived(const std::string& text, AdFormat context) { Log(text, context); }

  // The log on the screen.

  void ShowDebugger();
  void HideDebugger();
  bool isDebuggerActive() const;

 private:
  static constexpr int kAppOpenAdFrequency = 2;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  double SecondsUntilNextStep() const override;
  void OnPause(bool paused) override;
  void Initialize() override;

  void StartAds();
  void PassOnceNetworksAreReady();
  void OnFormatReady(AdFormat format);
  void OnPhaseStep(AdPhase phase);
  Routine ResetBanner();

  bool HasFullScreenIntervalPassed() const;
  void ShowFullScreen(AdFormat format);
  Routine GiveUpOnSilence(AdFormat format);

  void OnLoaded(AdFormat format);
  void OnFailedToLoad(AdFormat format);
  void OnFailedToShow(AdFormat format);
  void OnClosed(AdFormat format);

  AdsOptions options_;
  AdsConfiguration adsConfig_;
  std::unique_ptr<ConsentFlow> consent_;
  std::unique_ptr<NetworkTable> networks_;
  std::unique_ptr<AdPhases> phases_;
  std::unique_ptr<AdRequests> requests_;

  PerFormat<bool> showing_;
  PerFormat<RoutineHandle> silenceWatches_;
  float lastTimeFullScreenAdShown_ = 0;
  std::function<void()> rewardedCallback_;

  bool hasToShowBanner_ = false;
  BannerType currentBanner_ = BannerType::NONE;
  RoutineHandle bannerReset_;

  bool appPausedInternally_ = false;
  bool appJustLaunchedPause_ = true;
  int appClosedTimes_ = 0;

  Ref<Node> debugger_;
};

}  // namespace recollect
