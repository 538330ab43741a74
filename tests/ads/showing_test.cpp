#include "ads_fixture.h"

namespace recollect {
namespace {

class AdsShowTest : public AdsTest {
 protected:
  /// Answers the one request that is out.
  void Fill(AdFormat format) {
    EXPECT_THAT(network->TakeCalls(), ElementsAre("Create " + std::string(NameOf(format))));
    network->Report(format, Loaded);
  }

  void LeaveAndReturn() {
    Pause();
    Resume();
  }
};

TEST_F(AdsShowTest, OneLoadRunsAtATimeAndStrayAnswersDoNotMoveTheQueue) {
  Start({BANNER, INTERSTITIAL, APP_OPEN_AD});
  Ads().ShowBanner(false);
  Ads().ShowBanner(false);
  Step(60);
  Fill(INTERSTITIAL);
  network->Report(INTERSTITIAL, Loaded);
  Fill(APP_OPEN_AD);
  Fill(BANNER);
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Show BANNER"));
}

TEST_F(AdsShowTest, AnAnswerThatNobodyAskedForArmsNothing) {
  Start({INTERSTITIAL});
  Fill(INTERSTITIAL);
  network->Report(INTERSTITIAL, FailedToLoad);
  Ads().ShowInterstitialAd();
  network->TakeCalls();
  network->Report(INTERSTITIAL, Closed);
  Step(5);
  Fill(INTERSTITIAL);
  Step(10);
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  EXPECT_FALSE(Logged("already"));
}

TEST_F(AdsShowTest, AFailedLoadIsRepeatedFiveSecondsAfterItWasAskedFor) {
  Start({INTERSTITIAL});
  network->TakeCalls();
  Step(3);
  network->Report(INTERSTITIAL, FailedToLoad);
  Step(1.8);
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  Step(0.3);
  Fill(INTERSTITIAL);
}

TEST_F(AdsShowTest, ARequestThatFallsDueWhileTheScreenSleepsIsMadeOnTime) {
  Start({INTERSTITIAL});
  network->TakeCalls();
  Rest(3);
  network->Report(INTERSTITIAL, FailedToLoad);
  Rest(1.9);
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  // Only the spacing of requests is due then: the screen sleeps until it is over.
  Rest(0.2);
  Fill(INTERSTITIAL);
}

TEST_F(AdsShowTest, InterstitialsArePacedFromTheLastClose) {
  Start({INTERSTITIAL});
  Fill(INTERSTITIAL);
  const Counter closed(Ads().OnInterstitialClosed);
  ASSERT_TRUE(Ads().WillInterstitialBeShown());
  Ads().ShowInterstitialAd();
  Ads().ShowInterstitialAd();
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Show INTERSTITIAL"));

  Pause();
  Step(100);
  for (const AdEvent event : {Closed, Closed, Shown}) network->Report(INTERSTITIAL, event);
  Resume();
  EXPECT_EQ(closed.count, 1);
  Fill(INTERSTITIAL);

  Step(29.8);
  EXPECT_FALSE(Ads().WillInterstitialBeShown());
  Ads().ShowInterstitialAd();
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  Step(0.3);
  Ads().ShowInterstitialAd();
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Show INTERSTITIAL"));
}

TEST_F(AdsShowTest, AShowThatFailsOrIsNeverAnsweredReleasesWaitersAndCostsNothing) {
  for (const bool silent : {false, true}) {
    Start({INTERSTITIAL, APP_OPEN_AD});
    Fill(INTERSTITIAL);
    Fill(APP_OPEN_AD);
    const Counter closed(Ads().OnInterstitialClosed);
    const Counter failed(Ads().OnInterstitialFailedToShow);
    Ads().ShowInterstitialAd();
    network->TakeCalls();
    if (!silent) network->Report(INTERSTITIAL, FailedToShow);
    Step(6);
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(closed.count, 0);

    Fill(INTERSTITIAL);
    EXPECT_TRUE(Ads().WillInterstitialBeShown());
    LeaveAndReturn();
    EXPECT_THAT(network->TakeCalls(), ElementsAre("Show APP_OPEN_AD"));
  }
}

TEST_F(AdsShowTest, AnAppOpenAdGreetsOnlyAPlayerWhoLeftOfTheirOwnAccord) {
  Start({BANNER, APP_OPEN_AD});
  Fill(APP_OPEN_AD);
  Ads().SetAppPausedInternally();
  LeaveAndReturn();
  network->Report(BANNER, Clicked);
  LeaveAndReturn();
  Pause();
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  Resume();
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Show APP_OPEN_AD"));
}

TEST_F(AdsShowTest, ACheckReplacesAnAppOpenAdOnlyWhenItIsFourHoursOld) {
  Start({APP_OPEN_AD});
  Fill(APP_OPEN_AD);
  // The network keeps the ad that it failed to show, and the check is armed again.
  LeaveAndReturn();
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Show APP_OPEN_AD"));
  for (const AdEvent event : {Loaded, FailedToShow}) network->Report(APP_OPEN_AD, event);
  Skip(4 * 3600 - 2);
  StepFrames();
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
  Step(3);
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Destroy APP_OPEN_AD", "Create APP_OPEN_AD"));
}

TEST_F(AdsShowTest, RewardedAdsNeedNoPhaseAndPayOut) {
  Start({INTERSTITIAL, REWARDED}, {.TimeNoAds = 100});
  Fill(REWARDED);
  int rewards = 0;
  Ads().ShowRewarded([&rewards] { ++rewards; });
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Show REWARDED"));
  network->Report(REWARDED, EarnedReward);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Logged("[Rewarded.OnEarnedReward]\t\nADMOB\t\nAd Unit ID: null"));
}

TEST_F(AdsShowTest, ABannerThatLoadsTooLateWaitsHiddenForTheNextLevel) {
  Start({BANNER});
  Ads().ShowBanner(false);
  Ads().HideBanner();
  Fill(BANNER);
  EXPECT_FALSE(Ads().IsBannerShowing());
  Ads().ShowBanner(false);
  Ads().ShowBanner(false);
  Ads().HideBanner();
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Hide BANNER", "Show BANNER", "Hide BANNER"));
}

TEST_F(AdsShowTest, TheFirstPhaseStepBringsTheBannerUnlessTheLevelIsLeftMeanwhile) {
  for (const bool leaves : {false, true}) {
    Prefs().DeleteKey(AdPhases::PLAYED_TIME_PPKEY);
    Start({BANNER}, {.TimeNoAds = 10, .TimeHighCPM = 100});
    Ads().ShowBanner(false);
    StepUntil([] { return Ads().CurrentAdPhase() == AdPhase::HIGH_CPM; });
    if (leaves) Ads().HideBanner();
    Step(1);
    EXPECT_EQ(network->TakeCalls().size(), leaves ? 0U : 1U);
    EXPECT_EQ(Ads().ShouldShowBanner(), !leaves);
  }
}

}  // namespace
}  // namespace recollect
