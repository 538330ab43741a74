// The whole app with its shipped settings and the local clients, as a player meets its ads.

#include <nlohmann/json.hpp>

#include "ads/ad_phases.h"
#include "app/app.h"
#include "engine/text_scan.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_clients.h"
#include "support/game_test.h"
#include "support/scripted_ad_client.h"
#include "theme/metrics.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kPhaseSeconds = 600;
constexpr double kPaceSeconds = 180;
/// Without remote values.
constexpr double kDefaultPaceSeconds = 30;
/// Real time, at most, and only while a read is under way.
constexpr double kReadingSeconds = 1;

class AdvertisingTest : public GameTest {
 protected:
  AdvertisingTest() : GameTest(MemoryGames::PairsOfCards) {}

  void Assemble() override {
    // A source file is read on another thread, which the manual clock would outrun.
    InstallLocalClients(host(), {.dataFolder = std::make_shared<Folder>(folder.path()),
                                 .remoteConfig = remoteSource,
                                 .headStartSeconds = kReadingSeconds});
    host().clients().notResponding = detector;
    AddAppScenes(engine());
  }

  static AdPhase Phase() { return AdsManager::Instance->CurrentAdPhase(); }
  static void SkipThePhases() { Prefs().SetInt(AdPhases::PLAYED_TIME_PPKEY, 100'000); }

  /// Wins the open level and moves on to the next; says whether an ad came between them.
  bool PlayOn() {
    EXPECT_EQ(Play(), 100);
    EXPECT_FALSE(Sees("AdBanner")) << "over the result";
    Tap("PressNextLevelButton");
    Step(0.5);
    return Sees("FullScreenAd");
  }

  bool LeaveAndReturn() {
    Pause();
    Step(1);
    Resume();
    return Sees("FullScreenAd");
  }

  void ChangeConsent(std::string_view answer) {
    Tap("OpenSettings");
    WaitAndTap("ShowConsentForm");
    WaitAndTap(answer);
    Back();
    Step(0.5);
  }

  /// The parameters of each line of a log that has this event.
  std::vector<nlohmann::json> Logs(const std::string& file, std::string_view event) {
    StepFrames(3);
    std::string text;
    static_cast<void>(Folder(folder.path()).Read(file, text));
    std::vector<nlohmann::json> found;
    for (const std::string_view line : NonEmptyLines(text)) {
      const auto entry = nlohmann::json::parse(line);
      if (entry.at("event") == event) found.push_back(entry.at("parameters"));
    }
    return found;
  }

  /// Each as "<platform> <revenue>".
  std::vector<std::string> Revenue() {
    std::vector<std::string> lines;
    for (const auto& paid : Logs("attribution.jsonl", "ad_revenue")) {
      lines.push_back(fmt::format("{} {:.4f}", paid.at("platform").get<std::string>(),
                                  paid.at("revenue").get<double>()));
    }
    return lines;
  }

  /// From the menu of a first launch to a banner and a first, paced interstitial.
  void PlayThroughTheAdFreePhase() {
    OpenLevel(1);
    EXPECT_FALSE(Sees("AdBanner"));
    EXPECT_FALSE(PlayOn());
    EXPECT_FALSE(LeaveAndReturn());
    Step(kPhaseSeconds - RealTime());
    EXPECT_FALSE(Sees("AdBanner"));
    WaitFor("AdBanner");
    EXPECT_EQ(Phase(), AdPhase::HIGH_CPM);

    Tap("PressLevelSelectorButton");
    WaitFor("FullScreenAd");
    Back();
    Step(1);
    EXPECT_FALSE(Sees("FullScreenAd")) << "the return from an ad brings no other";
    EXPECT_FALSE(Sees("AdBanner"));
    Tap("Level_2_Button");
    EXPECT_FALSE(PlayOn()) << "too soon after the last";
  }

  std::shared_ptr<ScriptedDetector> detector = std::make_shared<ScriptedDetector>();
  std::string remoteSource;
  TemporaryFolder folder;
};

TEST_F(AdvertisingTest, FromConsentThroughEveryPhaseToEachKindOfAd) {
  host().device().locale = "es_ES";
  WaitFor("ConsentForm");
  Back();
  Step(1);
  Tap("AcceptAds");
  PlayThroughTheAdFreePhase();

  // A card holds the level still for as long as it is open.
  EXPECT_EQ(Play(), 100);
  Step(kPaceSeconds);
  Tap("PressNextLevelButton");
  WaitFor("FullScreenAd");
  const float frozenAt = GameTime();
  Step(20);
  EXPECT_NEAR(GameTime(), frozenAt, 0.05);
  Tap("VisitAdvertiser");
  EXPECT_EQ(host().device().openedUrls.size(), 1U);
  Tap("CloseAd");
  EXPECT_EQ(Play(), 100);

  EXPECT_TRUE(LeaveAndReturn());
  Tap("CloseAd");
  for (const AdPhase phase : {AdPhase::MEDIUM_CPM, AdPhase::NORMAL_CPM}) {
    Step(kPhaseSeconds);
    EXPECT_EQ(Phase(), phase);
  }
  EXPECT_THAT(Revenue(),
              ElementsAre("Admob 0.0005", "Admob 0.0200", "Admob 0.0200", "Admob 0.0200"));

  Relaunch();
  EXPECT_FALSE(Sees("ConsentForm"));
  EXPECT_EQ(Phase(), AdPhase::NORMAL_CPM);
}

TEST_F(AdvertisingTest, TheRegionRuleServesTheSameFromTheSecondNetwork) {
  ExpectError("LEVELPLAY does not support ad format: APP_OPEN_AD");
  host().device().locale = "ru_RU";
  PlayThroughTheAdFreePhase();
  EXPECT_FALSE(LeaveAndReturn());
  EXPECT_THAT(Revenue(), ElementsAre("IronSource 0.0005", "IronSource 0.0200"));
}

TEST_F(AdvertisingTest, DecliningMeansNoAdsAndTheSettingsChangeTheAnswer) {
  ExpectError("[AdsManager.Initialize]: FAIL");
  host().device().locale = "en_GB";
  SkipThePhases();
  const auto seesAds = [this] {
    OpenLevel(1);
    return Sees("AdBanner") || LeaveAndReturn() || PlayOn();
  };

  // The form outlasts the intro's patience.
  BootToMenu();
  Tap("DeclineAds");
  EXPECT_FALSE(seesAds());

  Relaunch();
  ChangeConsent("AcceptAds");
  Relaunch();
  ChangeConsent("DeclineAds");
  ASSERT_TRUE(AdsManager::Instance->IsInitialized());
  EXPECT_FALSE(seesAds());
  EXPECT_THAT(Revenue(), IsEmpty());
}

TEST_F(AdvertisingTest, UntilAFetchPassesTheDefaultsHoldEvenAfterAGoodOne) {
  ExpectError("RemoteConfig status: Failure");
  AllowError("RemoteConfig key 'CrossPromo");
  const auto expectDefaults = [] {
    EXPECT_EQ(Phase(), AdPhase::NORMAL_CPM);
    EXPECT_EQ(AdsManager::Instance->TimeBetweenFullScreenAdShow(), kDefaultPaceSeconds);
  };
  remoteSource = folder.path() + "/source.json";
  BootToMenu();
  expectDefaults();
  OpenLevel(1);
  EXPECT_TRUE(Sees("AdBanner")) << "a new player without remote values has no ad-free minutes";
  Step(30);
  EXPECT_FALSE(Prefs().HasKey(AdPhases::PLAYED_TIME_PPKEY)) << "no phase is counted";

  // A fetch that passes later in the run sets the pace at once, and the phase stays.
  Folder files(folder.path());
  ASSERT_FALSE(files.Replace("source.json", R"({"AdSettings": {"TimeHighCPM": 900,
                                                "TimeBetweenFullScreenAds": 45}})"));
  Step(60);
  EXPECT_EQ(AdsManager::Instance->TimeBetweenFullScreenAdShow(), 45);
  EXPECT_EQ(Phase(), AdPhase::NORMAL_CPM);
  Relaunch();
  EXPECT_EQ(Phase(), AdPhase::HIGH_CPM);

  // The last good fetch is no stand-in for one that fails.
  ASSERT_FALSE(files.Replace("source.json", "out of order"));
  Relaunch();
  expectDefaults();
}

TEST_F(AdvertisingTest, TheBannerIsAsHighAsTheServiceSaysOnAnyMonitor) {
  SkipThePhases();
  OpenLevel(1);
  for (const auto& [size, dpi] :
       {std::pair{Vec2{450, 800}, 96.0f}, {{300, 533}, 220}, {{1920, 1080}, 0}}) {
    host().display().dpi = dpi;
    Resize(size);
    const float units = AdsManager::Instance->GetBannerHeight() * kCanvasHeight;
    EXPECT_NEAR(FindNode("AdBanner")->Size().y, units, 0.01) << size.x;
    EXPECT_LE(units, kBannerHeight);
  }
}

TEST_F(AdvertisingTest, AHangIsReportedAndMovesTheNextRunToTheSecondNetwork) {
  ExpectError("LEVELPLAY does not support ad format: APP_OPEN_AD");
  BootToMenu();
  detector->ForceANR();
  EXPECT_THAT(Logs("analytics.jsonl", "ANR"), ElementsAre(nlohmann::json{{"count", "1"}}));
  Relaunch();
  EXPECT_EQ(AdsManager::Instance->GetAdsNetworkType(AdFormat::BANNER), AdsNetworkType::LEVELPLAY);
}

TEST_F(AdvertisingTest, TheBannerGoesWithALevelThatALinkEnds) {
  SkipThePhases();
  OpenLevel(1);
  ASSERT_TRUE(Sees("AdBanner"));
  OpenLink("recollect://open?challenges");
  ArriveAt("Menu");
  EXPECT_FALSE(Sees("AdBanner"));
}

}  // namespace
}  // namespace recollect
