#include <climits>

#include "ads/collapsible_banner_manager.h"
#include "ads/remote_setters.h"
#include "ads_fixture.h"
#include "analytics/firebase_manager.h"

namespace recollect {
namespace {

using enum AdPhase;

TEST_F(AdsTest, TheStoredSecondsAndTheMemoryChooseTheFirstPhase) {
  struct Case {
    int played;
    int megabytes;
    AdPhase phase;
  };
  for (const Case& each : std::vector<Case>{{99, 2048, NO_ADS},
                                            {100, 2048, HIGH_CPM},
                                            {155, 2048, MEDIUM_CPM},
                                            {160, 2048, NORMAL_CPM},
                                            {160, 1990, NO_ADS},
                                            {INT_MAX, 1990, HIGH_CPM}}) {
    Prefs().SetInt(AdPhases::PLAYED_TIME_PPKEY, each.played);
    host().device().memoryMegabytes = each.megabytes;
    Start({BANNER}, {100, 50, 10, 2, INT_MAX, INT_MAX, INT_MAX});
    EXPECT_EQ(Ads().CurrentAdPhase(), each.phase) << each.played;
  }
  Step(11);
  EXPECT_EQ(Prefs().GetInt(AdPhases::PLAYED_TIME_PPKEY), INT_MAX);
}

TEST_F(AdsTest, ATickCountsTenSecondsAndMovesOnePhaseAtMost) {
  Start({INTERSTITIAL}, {.TimeNoAds = 20});
  Skip(3600);
  StepFrames();
  EXPECT_EQ(Prefs().GetInt(AdPhases::PLAYED_TIME_PPKEY), 10);
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  for (const AdPhase phase : {HIGH_CPM, MEDIUM_CPM, NORMAL_CPM, NORMAL_CPM}) {
    Step(10.1);
    EXPECT_EQ(Ads().CurrentAdPhase(), phase);
  }
  Restart();
  EXPECT_EQ(Prefs().GetInt(AdPhases::PLAYED_TIME_PPKEY), 40);
}

class RemoteAdSettingsTest : public AdsTest {
 protected:
  void Receive(const std::string& value) {
    Restart();
    remoteConfig().values = {{"AdSettings", value}, {"CollapsibleSettings", value}};
    Create(UsingFormats({}), {.TimeNoAds = 77});
    Stage().Add<FirebaseManager>();
    Stage().Add<CollapsibleBannerManager>();
    Stage().Add<RemoteAdsConfigurationSetter>();
    Stage().Add<RemoteCollapsableBannerConfigurationSetter>();
    StepFrames(6);
  }

  static const CollapsibleBannerConfiguration& Collapsible() {
    return CollapsibleBannerManager::Instance->configuration();
  }
};

TEST_F(RemoteAdSettingsTest, MissingKeysReadZeroAndNegativesAreMended) {
  Receive(R"({"TimeNoAds": -5, "TimeHighCPM": 600, "TimeBetweenFullScreenAds": -1.5,
              "Frequency": -3, "MaxSecondsInGame": -1})");
  EXPECT_EQ(Ads().AdsConfig().TimeNoAds, 0);
  EXPECT_EQ(Ads().AdsConfig().TimeHighCPM, 600);
  EXPECT_EQ(Ads().AdsConfig().TimeBetweenFullScreenAds, -1.5f);
  EXPECT_EQ(Ads().AdsConfig().NativeAdOrder, 0);
  EXPECT_EQ(Collapsible().Enabled, 0);
  EXPECT_EQ(Collapsible().Frequency, 1);
  EXPECT_EQ(Collapsible().MaxSecondsInGame, 30);
}

TEST_F(RemoteAdSettingsTest, WhatCannotBeReadGivesTheDefaults) {
  ExpectError("ERROR retrieving json from RemoteConfig with key 'AdSettings'");
  int failures = 0;
  for (const std::string& value : std::vector<std::string>{
           "", "{", "[1]", "null", R"({"TimeNoAds": "5", "Frequency": true})",
           R"({"TimeNoAds": 99999999999, "Frequency": 1e300})", std::string(5'000'000, '[')}) {
    SCOPED_TRACE(value.substr(0, 50));
    Receive(value);
    EXPECT_EQ(Ads().AdsConfig().TimeNoAds, 0);
    EXPECT_EQ(Ads().AdsConfig().TimeBetweenFullScreenAds, 30);
    EXPECT_EQ(Collapsible().Frequency, 2);
    EXPECT_EQ(TimesLogged("with key 'CollapsibleSettings'"), ++failures);
  }
}

}  // namespace
}  // namespace recollect
