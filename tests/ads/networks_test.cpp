#include <thread>

#include "ads/networks/admob_ads_network.h"
#include "ads/networks/inactive_networks.h"
#include "ads/networks/level_play_ads_network.h"
#include "ads/revenue_sender.h"
#include "ads_fixture.h"
#include "foundation/settings.h"
#include "host/services/local_mediation_client.h"

namespace recollect {
namespace {

using testing::EndsWith;
using testing::Pair;

class FirstNetworkTest : public AdsTest {
 protected:
  void AddNetworks(Node& node) override {
    host().clients().ads = client;
    adapter = node.Add<AdmobAdsNetwork>();
    node.Add<OnPaidAdSingularEventSender>();
  }

  void Ready(const AdsOptions& options, const AdsConfiguration& config = {}) {
    Create(options, config);
    Start();
    client->reportStart();
    StepFrames();
  }

  /// The one load that is out.
  ScriptedAdClient::PendingLoad TakeLoad() {
    StepFrames();
    EXPECT_EQ(client->loads.size(), 1U);
    return std::exchange(client->loads, {}).at(0);
  }

  std::weak_ptr<ScriptedAd> Fill() {
    auto ad = TakeLoad().fill();
    StepFrames();
    return ad;
  }

  std::shared_ptr<ScriptedAdClient> client = std::make_shared<ScriptedAdClient>();
  Ref<AdmobAdsNetwork> adapter;
};

TEST_F(FirstNetworkTest, RequestsCarryThePhasesUnitAndThePlayersProtection) {
  consent->requirement = PrivacyOptionsRequirementStatus::Required;
  AdsOptions options = UsingFormats({BANNER, INTERSTITIAL});
  options.tagForChildDirectedTreatment = true;
  Ready(options, {.TimeHighCPM = 10, .TimeMediumCPM = 100});
  EXPECT_TRUE(client->configuration.childDirected);
  EXPECT_EQ(client->configuration.underAgeOfConsent, true);
  const auto interstitial = TakeLoad();
  EXPECT_THAT(interstitial.unitId, EndsWith("interstitial-high"));
  EXPECT_THAT(interstitial.request.extras, ElementsAre(Pair("npa", "1")));

  interstitial.fill();
  Step(11);
  Ads().ShowBanner(true);
  const auto banner = TakeLoad();
  EXPECT_THAT(banner.unitId, EndsWith("banner-medium"));
  EXPECT_THAT(banner.request.extras, ElementsAre(Pair("collapsible", "bottom"), Pair("npa", "1")));
}

TEST_F(FirstNetworkTest, TestAdsUseTheTestUnits) {
  AdsOptions options = UsingFormats({APP_OPEN_AD});
  options.testAds = true;
  Ready(options);
  EXPECT_EQ(TakeLoad().unitId, SettingText("ads.admob.testIds.appOpenAd"));
  EXPECT_EQ(client->configuration.underAgeOfConsent, std::nullopt);
}

TEST_F(FirstNetworkTest, CallbacksWaitForTheNextFrameAndAReplacedAdIsFreed) {
  Ready(UsingFormats({INTERSTITIAL}));
  const auto load = TakeLoad();
  const auto ad = load.fill();
  const auto repeated = load.fill();
  StepFrames();
  EXPECT_TRUE(repeated.expired());

  Ads().ShowInterstitialAd();
  const AdListener listener = ad.lock()->listener;
  listener.paid({1'234'567, "EUR"});
  listener.closed();
  EXPECT_TRUE(Ads().IsAdFormatShowing(INTERSTITIAL));
  Step(5);
  ASSERT_EQ(attribution().revenue.size(), 1U);
  EXPECT_EQ(attribution().revenue[0].revenue, 1.2345670461654663);
  EXPECT_EQ(attribution().revenue[0].currency, "EUR");
  EXPECT_EQ(attribution().revenue[0].networkName, "adapter");

  Fill();
  EXPECT_TRUE(ad.expired());

  Ads().node().Destroy();
  listener.clicked();
  StepFrames();
}

TEST_F(FirstNetworkTest, OtherThreadsMayCallBackWhileFramesRunAndWhileTheServiceGoes) {
  constexpr std::size_t kReports = 200;
  Ready(UsingFormats({INTERSTITIAL}));
  const AdListener listener = Fill().lock()->listener;
  const auto report = [&listener] {
    for (std::size_t i = 0; i < kReports; ++i) listener.paid({1, "USD"});
  };
  const auto whileTwoThreadsReport = [&](const std::function<void()>& act) {
    std::thread one(report);
    std::thread other(report);
    act();
    StepFrames(20);
    one.join();
    other.join();
    StepFrames();
  };
  whileTwoThreadsReport([] {});
  EXPECT_EQ(attribution().revenue.size(), 2 * kReports);
  whileTwoThreadsReport([] { Ads().node().Destroy(); });
  EXPECT_EQ(attribution().revenue.size(), 2 * kReports);
}

TEST_F(FirstNetworkTest, ABannerWhoseFirstLoadFailsIsAskedForAgain) {
  Ready(UsingFormats({BANNER}));
  Ads().ShowBanner(false);
  TakeLoad().fail();
  StepFrames();
  Ads().ShowBanner(false);
  const auto load = TakeLoad();
  const auto view = load.fill();
  load.fail();
  StepFrames();
  ASSERT_FALSE(view.expired()) << "a failed refresh leaves the last ad up";
  EXPECT_TRUE(view.lock()->shown);
}

TEST_F(FirstNetworkTest, DestroyingALoadingBannerEndsItsRequest) {
  Ready(UsingFormats({BANNER}), {.TimeHighCPM = 10, .TimeMediumCPM = 100});
  Ads().ShowBanner(false);
  const auto stale = TakeLoad();
  Step(11);
  stale.fail();
  EXPECT_TRUE(Fill().lock()->shown);
}

TEST_F(FirstNetworkTest, ANativeRequestDoesNotBlockTheOthers) {
  ExpectError("KVX_NATIVE_ADS not defined.");
  Ready(UsingFormats({BANNER, NATIVE_AD}));
  Ads().ShowBanner(false);
  EXPECT_TRUE(Fill().lock()->shown);
}

TEST_F(FirstNetworkTest, AStandardBannerIsHigherOnATablet) {
  Create(UsingFormats({}));
  adapter->bannerSize = AdmobAdsNetwork::BannerSize::STANDARD;
  for (const auto& [size, dpi, dp] : {std::tuple{Vec2{1080, 2400}, 400.0f, 50},
                                      {Vec2{1600, 2560}, 320.0f, 90},
                                      {Vec2{450, 800}, 0.0f, 50}}) {
    host().display().size = size;
    host().display().dpi = dpi;
    EXPECT_EQ(adapter->GetDP(), dp) << size.x;
  }
}

class SecondNetworkTest : public AdsTest {
 protected:
  void AddNetworks(Node& node) override {
    host().device().locale = "ru_RU";
    host().clients().mediation = std::make_shared<LocalMediationClient>(host());
    adapter = node.Add<LevelPlayAdsNetwork>();
  }

  Ref<LevelPlayAdsNetwork> adapter;
};

TEST_F(SecondNetworkTest, ItKeepsItsKeyOutOfTheLogAndDropsWhatItCannotServe) {
  ExpectError("LEVELPLAY does not support ad format: NATIVE_AD");
  Start({REWARDED, NATIVE_AD});
  EXPECT_TRUE(Logged("[LEVELPLAY] Initializing... [AppKey: "));
  EXPECT_FALSE(Logged(SettingText("ads.levelPlay.appKey")));
  EXPECT_TRUE(Ads().IsAdLoaded(REWARDED));
  EXPECT_FALSE(Ads().IsUsingAdFormat(NATIVE_AD));
}

TEST_F(SecondNetworkTest, TheSmartBannerRoundsTheDensityToEven) {
  Create(UsingFormats({}));
  adapter->bannerSize = MediatedBannerSize::Smart;
  for (const auto& [height, dpi, dp] :
       {std::tuple{1440.0f, 320.0f, 50}, {1441.0f, 400.0f, 90}, {1440.0f, 240.0f, 50}}) {
    host().display().size.y = height;
    host().display().dpi = dpi;
    EXPECT_EQ(adapter->GetDP(), dp) << dpi;
  }
}

TEST_F(AdsTest, AnAdapterSaysWhatItLeavesOutAndShutsDownOnlyOnceStarted) {
  ExpectError("X3M does not implement DestroyBanner");
  ExpectError("X3M does not implement DestroyInterstitial");
  ExpectError("X3M does not implement DestroyRewarded");
  XMediatorAdsNetwork adapter;
  adapter.ShutDown();
  EXPECT_FALSE(Logged("does not implement"));
  adapter.OnSDKInitializedEvent();
  adapter.ShutDown();
}

}  // namespace
}  // namespace recollect
