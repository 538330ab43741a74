/*
 * Runs the smaller ads components against scripted networks and stepped time, and checks what they
 * show, log or raise. Where a test needs the ads service, it creates that first and then adds the
 * component to a node. Frames must pass before a test taps or raises a signal, so that the
 * component has started. Tests about stored state call `Restart` in between and look for what the
 * next run still knows.
 */
#include "ads/ad_buttons.h"
#include "ads/ads_debugger.h"
#include "ads/collapsible_banner_manager.h"
#include "ads/launch_gates.h"
#include "ads/mediated_networks.h"
#include "ads/native_ads.h"
#include "ads/networks/playgap_rewards_claimer.h"
#include "ads/system_control_kvx.h"
#include "ads_fixture.h"
#include "analytics/firebase_manager.h"
#include "host/services/local_consent.h"

namespace recollect {
namespace {

using testing::HasSubstr;
using testing::Not;

class CollapsibleBannerTest : public AdsTest {
 protected:
  // Each call replaces the earlier service along with its manager, so whatever a later call
  // remembers must come from storage. The configuration is set before the manager is started.
  CollapsibleBannerManager& StartManager(const CollapsibleBannerConfiguration& config) {
    Start({BANNER});
    auto& manager = Ads().node().Add<CollapsibleBannerManager>();
    manager.SetCollapsibleBannerCofiguration(config);
    StepFrames();
    manager.StartInitialization();
    return manager;
  }

  /// One letter for each new game: collapsible or normal.
  static std::string Play(CollapsibleBannerManager& manager, int games) {
    std::string banners;
    for (int game = 0; game < games; ++game) {
      // The second argument marks a new game; the test of visible time passes false to bring back
      // the banner of the same game.
      manager.ShowBanner(true, true);
      banners += Ads().currentBanner() == BannerType::COLLAPSIBLE ? 'C' : 'n';
      manager.DestroyBanner();
    }
    return banners;
  }
};

TEST_F(CollapsibleBannerTest, EverySoManyGamesGetOneAndTheStageIsRemembered) {
  // Game 4 is the first with a collapsible banner and game 6 the next. The second manager carries
  // on with game 7, so game 8 is its only one; a count that began again would give "nnn".
  EXPECT_EQ(Play(StartManager({.StartingGame = 4, .Frequency = 2}), 6), "nnnCnC");
  EXPECT_EQ(Play(StartManager({.StartingGame = 4, .Frequency = 2}), 3), "nCn");
  // `Enabled` at 0 is expected to give a collapsible banner in both games, and a limit of 0
  // seconds to give none, even at a frequency of 1.
  EXPECT_EQ(Play(StartManager({.Enabled = 0}), 2), "CC");
  EXPECT_EQ(Play(StartManager({.Frequency = 1, .MaxSecondsInGame = 0}), 2), "nn");
}

TEST_F(CollapsibleBannerTest, OnlyItsVisibleTimeCountsTowardsItsReplacement) {
  auto& manager = StartManager({.StartingGame = 1});
  manager.ShowBanner(true, true);
  // The banner is visible for 20.5 + 9.5 = 30 seconds and must still be up; one second more
  // replaces it. Had the 60 hidden seconds counted, it would have gone long before.
  Step(20.5);
  manager.HideBanner();
  Step(60);
  manager.ShowBanner(true, false);
  // Shown again while it is already up, which must not run its clock twice: the 9.5 seconds would
  // then count as 19 and pass the limit.
  manager.ShowBanner(true, false);
  Step(9.5);
  EXPECT_TRUE(manager.isCollapsibleBannerVisible());
  Step(1);
  EXPECT_FALSE(manager.isCollapsibleBannerVisible());
  EXPECT_EQ(Ads().currentBanner(), BannerType::NORMAL);
}

TEST_F(AdsTest, AReportOfNotRespondingOutlivesTheRun) {
  Create({});
  EXPECT_FALSE(SystemControlKVX::Instance->HadANR());
  // Made in the first run and read by the service of the second, so the report has to be stored
  // outside both.
  SystemControlKVX::CreateANR();
  Restart();
  Create({});
  EXPECT_TRUE(SystemControlKVX::Instance->HadANR());
}

TEST_F(AdsTest, TheOverlayStampsAndColoursLinesAndKeepsTheLatest) {
  Create({.enableDebugger = true});
  const Text& log = *FindNode("Log")->Get<Text>();
  // This is 25 hours, 1 minute and 15 seconds; the stamp drops the full day and reads 01:01:15.
  Skip(25 * 3600 + 75);
  Ads().Log("first", BANNER);
  EXPECT_THAT(log.text(),
              HasSubstr("<color=white>[.01:01:15] </color><color=#00FFFF>first</color>"));

  // Each message brings two lines, so the limit has to count lines rather than messages to leave
  // `kMaxLines` breaks.
  for (int i = 0; i < AdsDebugger::kMaxLines; ++i) Ads().Log("two\nlines", NATIVE_AD);
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), AdsDebugger::kMaxLines);
  // A tag cut in half by the trimming would appear as plain text.
  EXPECT_FALSE(SeesText("<color"));

  Tap("HideDebugger");
  Ads().Log("unseen");
  EXPECT_THAT(log.text(), Not(HasSubstr("unseen")));
}

TEST_F(AdsTest, TheOverlayFollowsTheNewestLineUnlessItIsScrolledBack) {
  Create({.enableDebugger = true});
  const ScrollView& view = *FindNode("Window")->Get<ScrollView>();
  const auto positionAfterMoreLines = [&] {
    for (int i = 0; i < 40; ++i) Ads().Log("line");
    StepFrames(2);
    return view.NormalizedPosition();
  };
  // Position 0 is the end with the newest line and 1 the oldest. Scrolled back to 1, the view must
  // stay there while lines arrive; once returned to 0, it follows them again.
  EXPECT_NEAR(positionAfterMoreLines(), 0, 0.001);
  Scroll(CentreOf("Window"), -100);
  EXPECT_NEAR(positionAfterMoreLines(), 1, 0.001);
  Scroll(CentreOf("Window"), 100);
  EXPECT_NEAR(positionAfterMoreLines(), 0, 0.001);
}

TEST_F(AdsTest, NoAdGreetsAPlayerWhoFollowedALink) {
  Start({APP_OPEN_AD});
  // The ad is ready, so its absence after the return is due to the link and not to an empty slot.
  network->Report(APP_OPEN_AD, Loaded);
  Stage().Add<LinkButton>(Stage().AddChild("Link").Add<Button>(), "https://example.org/");
  StepFrames();
  Tap("Link");
  Pause();
  Resume();
  EXPECT_THAT(host().device().openedUrls, ElementsAre("https://example.org/"));
  EXPECT_FALSE(Ads().IsAdFormatShowing(APP_OPEN_AD));
}

TEST_F(AdsTest, TheAwaiterRaisesOneOfItsSignalsOnce) {
  Stage().Add<FirebaseManager>();
  for (const bool starts : {true, false}) {
    Create(UsingFormats({BANNER}));
    auto& awaiter = Stage().Add<MonetizationSystemAwaiter>();
    const Counter ready(awaiter.OnAllSystemsInitialized);
    const Counter late(awaiter.OnTimeOut);
    Step(2);
    if (starts) Start();
    // Long enough for the timeout, so the started case also shows that being ready ends the wait.
    Step(10);
    EXPECT_EQ(ready.count, starts ? 1 : 0);
    EXPECT_EQ(late.count, starts ? 0 : 1);
  }
}

TEST_F(AdsTest, TheLaunchCoverShowsOnlyWhileItWaits) {
  Create(UsingFormats({}));
  Node& cover = Stage().AddChild("Cover");
  auto& loading = Stage().Add<AppOpenAdLoading>(cover);
  // Subscribed before the first frame, so that a signal raised as the component starts is counted
  // too.
  const Counter released(loading.OnInitApp);
  StepFrames();
  EXPECT_FALSE(cover.active());
  loading.WaitAndHide(false, false);
  EXPECT_TRUE(cover.active());
  Step(2.1);
  EXPECT_FALSE(cover.active());
  EXPECT_EQ(released.count, 2);
}

TEST_F(AdsTest, ANativeAdTakesTheRemotePlaceInItsMenuOrElseItsOwn) {
  // A remote place of 2 wins over the menu's own 0. A remote -1 leaves the choice to the own
  // place, and with both at -1 the ad stays at index 1, where it was added.
  for (const auto& [remote, own, place] : {std::tuple{2, 0, 2U}, {-1, 0, 0U}, {-1, -1, 1U}}) {
    Create(UsingFormats({}), {.NativeAdOrder = remote});
    Node& menu = Stage().AddChild("Menu");
    for (const char* name : {"First", "Ad", "Last"}) menu.AddChild(name);
    auto& order = menu.Add<NativeAdRemoteMenuOrder>();
    order.nativeAdDisplay = menu.Add<NativeAdDisplay>();
    order.nativeAdMenuElement = menu.Child(1);
    order.menuOrder = own;
    StepFrames();
    // Raised by hand, as no network delivers an ad here, and after the frames in which the
    // component starts listening.
    order.nativeAdDisplay->OnNativeAdInitialized.Raise();
    EXPECT_EQ(menu.Child(place).name(), "Ad");
  }
}

TEST_F(AdsTest, ThePartsOfANativeAdThatCannotBePressedAreNamed) {
  ExpectError("Icon Needs a Collider component!!");
  ExpectError("Photo Needs a Collider component!!");
  Node& headline = Stage().AddChild("Headline");
  headline.Add<PointerTarget>(Catch::Rect);
  headline.Add<NativeAdColliderCheck>();
  // The headline has a pointer target and passes; the icon and the photo have none and cause the
  // two expected errors. The null image must be skipped without a third.
  const NativeAdDisplayObjects parts{.headlineText = headline,
                                     .icon = Stage().AddChild("Icon"),
                                     .images = {nullptr, Stage().AddChild("Photo")}};
  parts.RegitryValidator();
  StepFrames();
  Tap("Headline");
  EXPECT_TRUE(Logged("[Native Ad] Click on: Headline"));
}

TEST_F(AdsTest, TheRewardsClaimerHidesWhileThereIsNothingToClaim) {
  ExpectError("[AdsManager.ClaimOfflineRewards] ADS_PLAYGAP not defined.");
  auto& claimer = Stage().Add<PlaygapRewardsClaimer>();
  claimer.canvas = Stage().AddChild("Rewards");
  claimer.button = claimer.canvas->AddChild("Claim").Add<Button>();
  claimer.unclaimedRewardsText = claimer.canvas->AddChild("Count").Add<Text>();
  const Counter claims(claimer.OnRewardClaimed);
  StepFrames();
  EXPECT_FALSE(CanTap("Claim"));

  // The connection alone brings the button into reach. The reward is then reported by hand, which
  // must raise the signal once and hide the button again.
  claimer.OnConnectionChanged(true);
  Tap("Claim");
  claimer.OnOfflineRewardClaimed({"hint"});
  EXPECT_EQ(claims.count, 1);
  EXPECT_FALSE(CanTap("Claim"));
}

TEST_F(AdsTest, SharedPreferencesOutliveTheRunApartFromTheGamesOwn) {
  using namespace AndroidNativeSharedPreferences;
  const auto launch = [this] {
    Restart();
    StepFrames();
    // Every launch gets a new object, so a value can come back from storage but not from memory.
    host().clients().sharedPreferences = std::make_shared<LocalSharedPreferences>(host());
  };
  launch();
  // Both stores use the key "Language", so a shared one would return "German" here or lose it to
  // "de" later.
  Prefs().SetString("Language", "German");
  EXPECT_EQ(GetSharedPreference("Language", "none"), "none");
  SetSharedPreference("Language", "de");
  launch();
  EXPECT_EQ(GetSharedPreference("Language", "none"), "de");
  EXPECT_EQ(Prefs().GetString("Language"), "German");
}

}  // namespace
}  // namespace recollect
