#include "ads/ad_buttons.h"
#include "ads/networks/inactive_networks.h"
#include "ads/system_control_kvx.h"
#include "ads_fixture.h"

namespace recollect {
namespace {

using enum InitializationStatus;

class AdsStartTest : public AdsTest {
 protected:
  void RequireConsent() {
    consent->requirement = PrivacyOptionsRequirementStatus::Required;
    consent->status = ConsentStatus::Required;
  }
};

TEST_F(AdsStartTest, BeforeItsStartEveryShowDeclinesButTheBannerWishIsKept) {
  Create(UsingFormats({BANNER, INTERSTITIAL}));
  Ads().ShowInterstitialAd();
  Ads().ShowRewarded();
  Ads().ShowAppOpenAd();
  Ads().ShowBanner(false);
  Step(6);
  EXPECT_FALSE(Ads().WillInterstitialBeShown());
  EXPECT_EQ(Ads().GetBannerHeight(), 0);
  EXPECT_THAT(network->TakeCalls(), IsEmpty());

  Start();
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Create BANNER"));
  EXPECT_FLOAT_EQ(Ads().GetBannerHeight(), 50.0f / 800);
}

TEST_F(AdsStartTest, ConsentDecidesWhetherTheNetworksStart) {
  ExpectError("[AdsManager.Initialize]: FAIL");
  struct Case {
    std::optional<ConsentError> updateError;
    std::optional<ConsentError> formError;
    ConsentStatus status;
    bool canRequestAds;
    InitializationStatus outcome;
  };
  for (const Case& each : std::vector<Case>{
           {{}, {}, ConsentStatus::Obtained, true, PASS},
           {{}, {}, ConsentStatus::Obtained, false, FAIL},
           {ConsentError{3, ""}, {}, ConsentStatus::Unknown, false, PASS},
           {ConsentError{2, ""}, {}, ConsentStatus::Obtained, true, FAIL},
           {{}, ConsentError{1, ""}, ConsentStatus::Required, false, FAIL},
           {{}, ConsentError{1, ""}, ConsentStatus::Unknown, true, PASS},
       }) {
    consent->updateError = each.updateError;
    consent->formError = each.formError;
    consent->status = each.status;
    consent->canRequestAds = each.canRequestAds;
    Start({BANNER});
    EXPECT_EQ(Ads().initializationStatus(), each.outcome);
    EXPECT_EQ(network->timesStarted, each.outcome == PASS ? 1 : 0);
  }
  EXPECT_THAT(consent->shows, IsEmpty());
}

TEST_F(AdsStartTest, TheFormIsShownOnceWhoeverAsksAndHoweverOftenTheClientAnswers) {
  RequireConsent();
  consent->timesEachAnswer = 2;
  Start({BANNER});
  Ads().ShowConsentFormToInitialize();
  ASSERT_EQ(consent->shows.size(), 1U);

  consent->shows[0](std::nullopt);
  consent->shows[0](ConsentError{1, "late"});
  StepFrames(2);
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_EQ(network->timesStarted, 1);
}

TEST_F(AdsStartTest, RetriesAndRestartsStartTheAdsOnce) {
  ExpectError("[AdsManager.Initialize]: FAIL");
  consent->updateError = ConsentError{2, "offline"};
  Create(UsingFormats({INTERSTITIAL}));
  Ads()._retryInitializationOnFail = true;
  Ads()._initializationRetryDelay = 1;
  Start();
  Step(2.5);
  consent->updateError.reset();
  Step(2);
  Start();
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_EQ(network->timesStarted, 1);
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Create INTERSTITIAL"));
}

TEST_F(AdsStartTest, TheWaitForConsentEndsWithItOrAtItsTimeOut) {
  RequireConsent();
  Create(UsingFormats({}));
  const auto wait = [](float timeOut) {
    return Ads().StartRoutine(Ads().WaitConsentFormCompleteOrFail(1, timeOut));
  };
  EXPECT_FALSE(wait(10).IsRunning());

  Start();
  const RoutineHandle limited = wait(10);
  const RoutineHandle patient = wait(0);
  Step(9.9);
  EXPECT_TRUE(limited.IsRunning());
  Step(1.3);
  EXPECT_FALSE(limited.IsRunning());
  EXPECT_TRUE(patient.IsRunning());

  consent->shows.at(0)(std::nullopt);
  Step(1.1);
  EXPECT_FALSE(patient.IsRunning());
  EXPECT_EQ(Ads().initializationStatus(), PENDING) << "no format is in use";
}

TEST_F(AdsStartTest, TheConsentButtonAppearsOnceThereIsAFormToOffer) {
  RequireConsent();
  Create(UsingFormats({BANNER}));
  Stage().Add<ModifyConsentButton>(Stage().AddChild("Consent").Add<Button>());
  StepFrames();
  EXPECT_FALSE(CanTap("Consent"));

  consent->status = ConsentStatus::Obtained;
  Start();
  Tap("Consent");
  StepFrames();
  EXPECT_EQ(consent->shows.size(), 1U);
}

TEST_F(AdsStartTest, HistoryAndCountryChooseTheNetwork) {
  using enum AdsNetworkType;
  struct Case {
    int anrCount;
    int action;
    const char* locale;
    AdsRegion forced;
    AdsNetworkType network;
  };
  for (const Case& each : std::vector<Case>{
           {0, 2, "en_US", AdsRegion::NONE, ADMOB},
           {0, 0, "ru_RU", AdsRegion::NONE, LEVELPLAY},
           {0, 0, "ru_ru", AdsRegion::NONE, ADMOB},
           {0, 0, "", AdsRegion::RUSSIA, LEVELPLAY},
           {1, 1, "en_US", AdsRegion::NONE, LEVELPLAY},
           {1, 2, "ru_RU", AdsRegion::NONE, AdsNetworkType::NONE},
           {1, 7, "ru_RU", AdsRegion::NONE, LEVELPLAY},
       }) {
    SCOPED_TRACE(fmt::format("{} {} {}", each.anrCount, each.action, each.locale));
    Prefs().SetInt(SystemControlKVX::PP_ANR_AMOUNT, each.anrCount);
    host().device().locale = each.locale;
    AdsOptions options = UsingFormats({INTERSTITIAL});
    options.detectANR = true;
    options.debugRegion = each.forced;
    Create(options, {.ActionWithANR = each.action});
    Start();
    EXPECT_EQ(Ads().GetAdsNetworkType(INTERSTITIAL), each.network);
    EXPECT_FALSE(Ads().IsUsingAdFormat(BANNER));
    EXPECT_EQ(network->timesStarted, each.network == ADMOB ? 1 : 0);
    EXPECT_EQ(second->timesStarted, each.network == LEVELPLAY ? 1 : 0);
  }
}

TEST_F(AdsStartTest, AFormatWithoutAnActiveAdapterIsDropped) {
  ExpectError("[XMediatorAdsNetwork.IsSDKActive] SDK not active.");
  ExpectError("[PlaygapAdsNetwork.IsSDKActive] SDK not active.");
  ExpectError("X3M has no active adapter for ad format: BANNER");
  AdsOptions options = UsingFormats({BANNER, APP_OPEN_AD});
  options.adNetworksChoosen = AdNetworksChoosen::ADMOB_X3M;
  Create(options);
  Ads().node().Add<XMediatorAdsNetwork>();
  Ads().node().Add<PlaygapAdsNetwork>();
  Start();
  Ads().ShowBanner(false);
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_THAT(network->TakeCalls(), ElementsAre("Create APP_OPEN_AD"));
}

TEST_F(AdsStartTest, TwoNetworksMustBothReportAndEachIsHeardOnce) {
  AdsOptions options = UsingFormats({INTERSTITIAL, APP_OPEN_AD});
  options.adNetworksChoosen = AdNetworksChoosen::ADMOB_X3M;
  Create(options);
  auto& third = Ads().node().Add<ScriptedNetwork>(AdsNetworkType::X3M);
  third.startsByItself = false;
  Start();
  network->OnSDKInitializedEvent();
  EXPECT_FALSE(Ads().IsInitialized());

  const Counter passes(Ads().OnInitializationPass);
  third.OnSDKInitializedEvent();
  third.OnSDKInitializedEvent();
  EXPECT_EQ(passes.count, 1);
}

TEST_F(AdsStartTest, OnlyAStartedNetworkThatServesNothingIsShutDown) {
  Start({BANNER});
  Ads().ShutdownUnusedSystems();
  EXPECT_TRUE(Logged("LEVELPLAY SDK not initialized. Shut down cancelled"));
  EXPECT_THAT(second->TakeCalls(), IsEmpty());

  second->OnSDKInitializedEvent();
  Ads().ShutdownUnusedSystems();
  EXPECT_THAT(second->TakeCalls(), ElementsAre("Destroy all"));
  EXPECT_THAT(network->TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace recollect
