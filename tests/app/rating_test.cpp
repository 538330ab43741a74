/*
 * Checks when the prompt to rate appears and what follows from the answer. Session and level
 * counts lie in Prefs, a schedule from the remote configuration decides whether the menu shows the
 * prompt, and the answer goes to the review fake or to the store page. PlayedBefore has to run
 * before the boot, since the launch adds its own session to the stored count.
 */
#include "shell/game_manager.h"
#include "shell/remote_config_popups_manager.h"
#include "support/app_test.h"

namespace recollect {
namespace {

using testing::ElementsAre;

class RatingTest : public AppTest {
 protected:
  void PlayedBefore(int sessions, int levels) {
    Prefs().SetInt(RemoteConfigPopupsManager::PP_sessionCount, sessions);
    Prefs().SetInt(RemoteConfigPopupsManager::PP_gamesPlayedCount, levels);
  }

  // Waits for a pending request to finish, then empties the list, so each call reports just the
  // pages opened since the last.
  std::vector<std::string> TakeOpenedPages() {
    Step(1);
    return std::exchange(host().device().openedUrls, {});
  }
};

constexpr const char* kStorePage =
    "https://store.example.org/store/apps/details?id=org.example.recollect";

TEST_F(RatingTest, ThePromptComesInEveryFifthLaunchOnceTenLevelsArePlayed) {
  PlayedBefore(0, 9);
  std::vector<int> asked;
  for (int launch = 1; launch <= 14; ++launch) {
    launch == 1 ? BootToMenu() : Relaunch();
    // Brings the stored 9 levels to 10. Sessions 3, 8 and 13 are due, but at launch 3 there are
    // still 9 levels, which leaves 8 and 13.
    if (launch == 4) RemoteConfigPopupsManager::Instance->GameFinished(1);
    if (!Sees("RatePopup")) continue;
    asked.push_back(launch);
    Tap("Close");
    // A second arrival at the menu in the same launch must not ask again.
    TheScenes().Load("Menu");
    Step(1);
    EXPECT_FALSE(Sees("RatePopup"));
  }
  EXPECT_THAT(asked, ElementsAre(8, 13));
}

// The remote values may come only once the splash is long gone.
TEST_F(RatingTest, ALateScheduleStillCountsTheSessionAndAsks) {
  PlayedBefore(2, 10);
  remoteConfig().Hold();
  BootToMenu();
  EXPECT_FALSE(Sees("RatePopup"));
  remoteConfig().Release();
  Step(1);
  EXPECT_TRUE(Sees("RatePopup"));
  // Two sessions were stored and this launch is the third, counted once although the schedule came
  // late.
  EXPECT_EQ(RemoteConfigPopupsManager::Instance->sessionCount(), 3);
}

// The loading screen comes between every two scenes, so it must not hide a return to the menu.
TEST_F(RatingTest, AReturnToTheMenuIsAMomentOfItsOwn) {
  // With -1 in its number fields the condition sets no limit by count or time, so the moment alone
  // decides.
  remoteConfig().values["PopupsConfig"] =
      R"({"popups":[{"name":"rate","anyConditions":[{"game_moment":"back_to_menu",)"
      R"("session_count":-1,"session_step":-1,"time_minutes":-1,"games_played":-1}]}]})";
  BootToMenu();
  ASSERT_TRUE(Sees("RatePopup"));
  Tap("Close");
  OpenGame(MemoryGames::Bomb);
  EXPECT_FALSE(Sees("RatePopup"));
  GameManager::Instance->PressHomeButton();
  BootToMenu();
  EXPECT_TRUE(Sees("RatePopup"));
}

TEST_F(RatingTest, RatingOrRefusingEndsThePromptForGood) {
  review().requestWorks = false;
  for (const std::string_view answer : {"Rate", "CloseForever"}) {
    Restart();
    // Prefs survive the restart, so the first answer would otherwise silence the prompt for the
    // second.
    Prefs().DeleteKey("RateShown");
    PlayedBefore(2, 10);
    BootToMenu();
    Tap(answer);
    EXPECT_EQ(TakeOpenedPages().size(), answer == "Rate" ? 1U : 0U);
    EXPECT_FALSE(Sees("RatePopup"));

    Restart();
    // This makes the launch session 8, which is due by the schedule, so the prompt can be absent
    // only because of the earlier answer.
    PlayedBefore(7, 10);
    BootToMenu();
    EXPECT_FALSE(Sees("RatePopup"));
  }
}

TEST_F(RatingTest, TheStoreOpensUnlessADialogAppearedAndNoErrorKillsTheButton) {
  BootToMenu();
  Tap("OpenSettings");
  // The request fails, then the launch fails, then both succeed without the app losing focus. The
  // store page has to open in all three cases.
  for (const auto& [requestWorks, launchWorks] :
       {std::pair{false, true}, {true, false}, {true, true}}) {
    review().requestWorks = requestWorks;
    review().launchWorks = launchWorks;
    WaitAndTap("ClickRate");
    EXPECT_THAT(TakeOpenedPages(), ElementsAre(kStorePage));
  }

  review().Hold();
  Tap("ClickRate");
  Tap("ClickRate");
  // Three requests came from the loop and one from these two taps, because a tap during a pending
  // request starts no other.
  EXPECT_EQ(review().requests, 4);
  // Losing and regaining focus is the sign that a dialog appeared, so no store page may follow.
  Send({HostEvent::Kind::FocusLost});
  Send({HostEvent::Kind::FocusGained});
  review().Release();
  EXPECT_THAT(TakeOpenedPages(), ElementsAre());
  // The loop made two launches, as its first request failed, and this request makes the third.
  EXPECT_EQ(review().launches, 3);
}

}  // namespace
}  // namespace recollect
