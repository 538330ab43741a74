/*
 * Drives a schedule of popups with scripted remote values, scene changes and ad events, and
 * compares the popups that open with those the schedule allows. The first two tests check the
 * conditions and the JSON reading on their own, without an engine. The others call Start, which
 * launches the engine and hangs the managers under one kept node, and then bring about moments by
 * loading scenes, ending games or reporting ads. Each opening is appended to one list in order, so
 * the tests check sequence as well as number. Whatever must exist at launch, such as stored counts
 * or the fallback asset, is set before Start.
 */
#include "analytics/firebase_manager.h"
#include "foundation/popup_manager.h"
#include "shell/remote_config_popup.h"
#include "shell/remote_config_popups_manager.h"
#include "support/scripted_ads.h"

namespace recollect {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Schedule = RemoteConfigPopupsManager;

// The numbers after the moment are first session, interval, minutes and games. With 3 and 5,
// session 13 holds since 13 - 3 = 10 is a multiple of 5, while 5 leaves 2 over. An interval of -1
// or 0 still allows the first session itself. A first session of -1 turns the session test off,
// whatever the interval. Two minutes need 120 seconds, so 119 fails.
TEST(PopupConditionsTest, EveryNumberInUseMustHold) {
  const struct {
    PopupConditions conditions;
    int session;
    double seconds;
    int games;
    bool holds;
  } cases[] = {
      {{}, 0, 0, 0, true},
      {{"", 3, 5}, 2, 0, 0, false},
      {{"", 3, 5}, 3, 0, 0, true},
      {{"", 3, 5}, 5, 0, 0, false},
      {{"", 3, 5}, 13, 0, 0, true},
      {{"", 1, -1}, 1, 0, 0, true},
      {{"", 1, 0}, 2, 0, 0, false},
      {{"", -1, 5, 2, 10}, 7, 120, 10, true},
      {{"", -1, 5, 2, 10}, 7, 119, 10, false},
      {{"", -1, 5, 2, 10}, 7, 120, 9, false},
  };
  for (const auto& c : cases) {
    // The pointer difference prints the index of the failing row, counted from 0.
    EXPECT_EQ(c.conditions.HoldFor(c.session, c.seconds, c.games), c.holds) << &c - cases;
  }
}

// One value of the wrong type, at any of the depths tried here, makes Parse return nothing instead
// of a partly filled document.
TEST(PopUpContainerTest, AbsentNumbersAreZeroAndWrongTypesSpoilTheDocument) {
  const auto read = PopUpContainer::Parse(R"({"popups":[{"anyConditions":[{"games_played":4}]}]})");
  ASSERT_TRUE(read);
  const PopupConditions& conditions = read->popups.at(0).anyConditions.at(0);
  EXPECT_EQ(conditions.session_count, 0);
  EXPECT_EQ(conditions.games_played, 4);

  for (const char* json : {"", "{", "[]", R"({"popups":3})", R"({"popups":[3]})",
                           R"({"popups":[{"name":3}]})", R"({"popups":[{"anyConditions":[[]]}]})",
                           R"({"popups":[{"anyConditions":[{"session_count":"3"}]}]})"}) {
    EXPECT_FALSE(PopUpContainer::Parse(json)) << json;
  }
}

// A session_count of -1 leaves the session out, and the absent numbers count as zero, so the
// moment alone decides. Doubled braces are fmt's escape for single ones. The arguments go in
// unescaped and so must hold no quotes or backslashes.
std::string Always(std::string_view name, std::string_view moment) {
  return fmt::format(
      R"({{"name":"{}","anyConditions":[{{"game_moment":"{}","session_count":-1}}]}})", name,
      moment);
}

std::string Document(const std::vector<std::string>& popups) {
  std::string list;
  for (const std::string& popup : popups) list += (list.empty() ? "" : ",") + popup;
  return R"({"popups":[)" + list + "]}";
}

class ScheduledPopupsTest : public EngineTest {
 protected:
  // Replaces the single default scene with three, so that the tests can move between an ignored
  // scene, the menu and a game.
  void Assemble() override {
    for (const char* name : {"Intro", "Menu", "Game"}) engine().scenes().Add(name, [](Node&) {});
  }

  // Popups come as a list of pairs, not a map, so that a test can register one name twice. The
  // network pointer is null until this has run.
  void Start(const std::string& document, const std::vector<std::pair<const char*, int>>& popups) {
    remoteConfig().values["popups"] = document;
    network = StartScriptedAds(*this);
    Node& managers = Stage().AddChild("Managers");
    // Without this the managers and their popups would go with the first scene that GoTo replaces.
    managers.KeepAcrossScenes();
    managers.Add<PopupManager>();
    managers.Add<FirebaseManager>();
    auto& schedule = managers.Add<Schedule>();
    schedule.remoteKey = "popups";
    schedule.defaultJsonResourceName = "fallback.json";
    schedule.appStartTargetScene = schedule.menuSceneName = "Menu";
    schedule.ignoredSceneNames = {"Intro"};
    for (const auto& [name, priority] : popups) {
      auto& popup = managers.Add<RemoteConfigPopup>(name, priority);
      // Subscribing before any frame runs means that even an opening in the first frames is
      // recorded.
      popup.OnOpen.Subscribe(popup, [this, &popup] { opened.push_back(popup.popupName()); });
    }
    StepFrames(5);
  }

  void GoTo(const char* sceneName) {
    TheScenes().Load(sceneName);
    StepFrames();
  }

  Ref<ScriptedNetwork> network;
  std::vector<std::string> opened;
};

// The first arrival at the menu counts as the start and not as a return, so "back" waits for the
// second one.
TEST_F(ScheduledPopupsTest, EachMomentOpensItsOwnPopup) {
  Start(Document({Always("start", "start_app"), Always("finish", "game_finish"),
                  Always("back", "back_to_menu"), Always("after", "after_ad")}),
        {{"start", 0}, {"finish", 0}, {"back", 0}, {"after", 0}});
  GoTo("Menu");
  GoTo("Game");
  EXPECT_THAT(opened, ElementsAre("start"));

  Schedule::Instance->GameFinished(1);
  // Two ads end, one by failing and one by closing, yet the list below holds a single "after": the
  // two endings do not both count as the moment after an ad.
  for (const AdEvent ending : {AdEvent::FailedToShow, AdEvent::Closed}) {
    network->Report(AdFormat::INTERSTITIAL, AdEvent::Loaded);
    AdsManager::Instance->ShowInterstitialAd();
    network->Report(AdFormat::INTERSTITIAL, ending);
  }
  GoTo("Menu");
  EXPECT_THAT(opened, ElementsAre("start", "finish", "after", "back"));
}

// Three popups with priority 0 must drop out: "odd" has an unknown moment, the second "late" is a
// duplicate and "unlisted" is not in the document. That leaves 5, 2 and 2, and the earlier of the
// equal ones wins. If the duplicate replaced the first "late", its 0 would win instead.
TEST_F(ScheduledPopupsTest, OnlyTheFirstOfTheLowestPriorityOpens) {
  ExpectError("'game_moment' not properly set. Read value: sunrise");
  Start(Document({Always("late", "game_finish"), Always("first", "game_finish"),
                  Always("equal", "game_finish"), Always("odd", "sunrise")}),
        {{"late", 5}, {"first", 2}, {"equal", 2}, {"odd", 0}, {"late", 0}, {"unlisted", 0}});
  Schedule::Instance->GameFinished(1);
  GoTo("Menu");
  EXPECT_THAT(opened, ElementsAre("first"));
  EXPECT_TRUE(Logged("Trying to add duplicate popups. Name: late"));
  EXPECT_TRUE(Logged("PopUp with name unlisted not found in JSON"));
}

TEST_F(ScheduledPopupsTest, TheFallbackServesWithoutARemoteValue) {
  host().assets().AddText("fallback.json", Document({Always("news", "start_app")}));
  Start("", {{"news", 0}});
  GoTo("Menu");
  EXPECT_THAT(opened, ElementsAre("news"));
  EXPECT_TRUE(Logged("popups couldn't be loaded. Loading DEFAULT json."));
}

// A missing schedule must not stop the counting: reaching the menu still takes the session count
// to 1.
TEST_F(ScheduledPopupsTest, WithoutADocumentNothingOpensAndSessionsStillCount) {
  ExpectError("ERROR: fallback.json not found.");
  ExpectError("ERROR: JSON can't be read.");
  Start("", {{"news", 0}});
  GoTo("Menu");
  EXPECT_THAT(opened, ElementsAre());
  EXPECT_EQ(Schedule::Instance->sessionCount(), 1);
}

TEST_F(ScheduledPopupsTest, APopupBeforeAnAdShowsItOnClosingAndTheCallerGoesOnEvenIfItFails) {
  Start(Document({Always("offer", "before_ad")}), {{"offer", 0}});
  int continued = 0;
  for (const AdEvent ending : {AdEvent::FailedToShow, AdEvent::Closed}) {
    const int before = continued;
    network->Report(AdFormat::INTERSTITIAL, AdEvent::Loaded);
    Schedule::Instance->BeforeInterstitial([&continued] { ++continued; });
    // Closes the popup, and only then is the ad shown. The caller's callback must still wait,
    // until the ad has ended.
    Back();
    EXPECT_THAT(network->TakeCalls(), Contains("Show INTERSTITIAL"));
    EXPECT_EQ(continued, before);
    network->Report(AdFormat::INTERSTITIAL, ending);
    EXPECT_EQ(continued, before + 1);
  }
  // No ad is due now.
  Schedule::Instance->BeforeInterstitial([&continued] { ++continued; });
  // Two rounds gave 2, and this call adds 1 at once, with no frame in between. The offer stays
  // shut although its conditions hold, since no ad would follow it.
  EXPECT_EQ(continued, 3);
  EXPECT_THAT(opened, ElementsAre("offer", "offer"));
}

// Pausing before the menu is reached must neither count the session nor overwrite the stored 7.
// The second visit to the menu belongs to the same session, so the result is 8 and not 9.
TEST_F(ScheduledPopupsTest, TheStoredCountIsKeptUntilTheSessionIsCounted) {
  Prefs().SetInt(Schedule::PP_sessionCount, 7);
  Start("{}", {});
  Pause();
  Resume();
  EXPECT_EQ(Prefs().GetInt(Schedule::PP_sessionCount), 7);
  GoTo("Menu");
  GoTo("Game");
  GoTo("Menu");
  Quit();
  EXPECT_EQ(Prefs().GetInt(Schedule::PP_sessionCount), 8);
}

// The stored 100 grows by 60 and 30 to 190. Counting the last stretch at both Pause and Quit would
// give 220, and counting either absence would add 1000. The tolerance of 1 leaves room for the
// frames that the steps themselves take.
TEST_F(ScheduledPopupsTest, EachStretchOfPlayCountsOnceAndTimeAwayNever) {
  Prefs().SetFloat(Schedule::PP_sessionTotalSeconds, 100);
  Start("{}", {});
  Skip(60);
  Pause();
  Skip(1000);
  Resume();
  Skip(30);
  Pause();
  Skip(1000);
  Quit();
  Restart();
  EXPECT_NEAR(Prefs().GetFloat(Schedule::PP_sessionTotalSeconds), 190, 1);
}

}  // namespace
}  // namespace recollect
