// The screens around the games: start-up, the menu and its dialogs, ads and the store.

#include "engine/scroll_view.h"
#include "foundation/popup.h"
#include "promotion/utilities.h"
#include "screens/tour.h"

namespace recollect {
namespace {

class ShellScreensTest : public Tour {
 protected:
  // At least two pages are needed, because the share is divided by pages - 1. Position 1 is the
  // top and 0 the bottom: four pages stop at 1, 2/3, 1/3 and 0.
  void InspectTopToBottom(const std::string& name, std::string_view list, int pages) {
    AtEverySize([&] {
      Step(1);  // The promoted games are dealt anew for another width.
      for (int page = 0; page < pages; ++page) {
        const float share = static_cast<float>(page) / static_cast<float>(pages - 1);
        FindNode(list)->Get<ScrollView>()->SetNormalizedPosition(1 - share);
        Inspect(name + std::to_string(page));
      }
    });
  }
};

TEST_F(ShellScreensTest, StartUp) {
  Step(0.8);
  InspectAtEverySize("splash", Stop::Moving);
  InEveryLanguage([&] {
    JumpTo("Intro");
    Step(0.4);
    InspectAtEverySize("intro", Stop::Moving);
    EXPECT_TRUE(Sees("Motto"));
  });
  BootToMenu();
  InEveryLanguage([&] {
    AtEverySize([&] {
      Tap("ClickDailyChallenge");
      // The loading scene is passed on the way to the challenge, so it has to be caught as soon as
      // it appears.
      WaitForScene("LoadingScene");
      inspector.Look();
      Inspect("loading", Stop::Moving);
      EXPECT_TRUE(Sees("LoadingScreen/Progress"));
      // The load is left to finish and the menu reached again, because the next size starts with a
      // tap on the menu.
      WaitAndTap("ClickHome");
      BootToMenu();
    });
  });
}

TEST_F(ShellScreensTest, TheMenuAndItsDialogs) {
  BootToMenu();
  InEveryLanguage([&] { InspectTopToBottom("menu", "List", 4); });
  EXPECT_TRUE(Sees("KVX_CrossPromoBarGameBox_0"));
  for (const char* name : {"SettingsPopup", "ExitPopup", "RatePopup"}) {
    // Each popup is opened on its component, whatever button or occasion would bring it in the
    // app.
    FindNode(name)->Get<Popup>()->Open();
    Step(0.5);
    InspectEveryWay(name);
    Back();
    Step(0.5);
  }
}

TEST_F(ShellScreensTest, ConsentAndAds) {
  // The locale has to be German before start-up gets to the consent form, so this comes ahead of
  // any step.
  host().device().locale = "de_DE";
  WaitFor("ConsentForm");
  Step(0.5);
  InspectEveryWay("consent");
  Tap("AcceptAds");
  BootToMenu();
  Tap("OpenSettings");
  Step(0.5);
  ASSERT_TRUE(CanTap("ShowConsentForm"));
  InspectEveryWay("settings-with-consent");
  Back();

  OpenLevel(1);
  ASSERT_TRUE(WaitFor("AdBanner"));
  InspectEveryWay("banner", Stop::Moving);
  // Leaving the app and coming back is what brings up the full-screen ad.
  Pause();
  Step(1);
  Resume();
  Step(0.5);
  ASSERT_TRUE(Sees("FullScreenAd"));
  InspectEveryWay("ad-card");
}

TEST_F(ShellScreensTest, TheStore) {
  BootToMenu();
  InEveryLanguage([&] {
    ScrollTo("CrossPromo_Button");
    Tap("CrossPromo_Button");
    // A failure here leaves only this visit; InEveryLanguage then sees it and goes to no further
    // language.
    ASSERT_TRUE(WaitForScene(Utilities::_DefaultCrossPromoStoreSceneName));
    InspectTopToBottom("store", "ScrollArea", 2);
    Back();
    BootToMenu();
  });
}

}  // namespace
}  // namespace recollect
