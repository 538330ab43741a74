/*
 * Launches the application and checks what the player then sees, hears and finds stored. A test
 * first prepares the fakes and Prefs, boots through splash and intro to the menu, then taps nodes
 * by name and reads the outcome from the scene, the audio, the analytics or the preferences. Prefs
 * outlast a restart, and GameManager outlasts a change of scene, so some tests change its state
 * and load the menu again to see the effect.
 */
#include <algorithm>

#include "engine/scroll_view.h"
#include "foundation/popup_manager.h"
#include "shell/game_button_script.h"
#include "shell/game_manager.h"
#include "shell/scene_loader.h"
#include "support/app_test.h"

namespace recollect {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MenuTest : public AppTest {
 protected:
  // The empty scene gives a test somewhere to go and come back from without opening a game.
  void Assemble() override {
    AppTest::Assemble();
    engine().scenes().Add("Elsewhere", [](Node&) {});
  }

  // The menu's opening sweep takes this from near 0 to 1.
  float ScrollPosition() { return FindNode("List")->Get<ScrollView>()->NormalizedPosition(); }
};

TEST_F(MenuTest, ALaunchGoesThroughSplashAndIntroToAMenuWithMusic) {
  EXPECT_EQ(SceneName(), "Splash");
  WaitForScene("Intro", 1.5);
  EXPECT_EQ(host().audio().TimesPlayed("ui/splash"), 1);
  WaitForScene("Menu", 4);
  StepFrames(2);
  // Two frames in, the sweep has hardly begun. BootToMenu returns once it has ended, hence the
  // exact 1 below.
  EXPECT_LT(ScrollPosition(), 0.1);
  BootToMenu();
  EXPECT_EQ(ScrollPosition(), 1);
  EXPECT_EQ(host().audio().TimesPlayed("ui/music"), 1);
  EXPECT_EQ(FindNode("Games")->FindAll<GameButtonScript>().size(), 11U);
}

TEST_F(MenuTest, TheIntroWaitsForConsentButNotForEver) {
  consent().requirement = PrivacyOptionsRequirementStatus::Required;
  consent().status = ConsentStatus::Required;
  consent().canRequestAds = false;
  // With consent unanswered and the remote values held back, nothing but the passing of time can
  // move the intro on.
  remoteConfig().Hold();
  WaitForScene("Intro");
  Step(1.9);
  EXPECT_THAT(consent().shows, IsEmpty());
  // The form is absent at 1.9 seconds and has been shown once by 10.9. Nobody answers it, yet the
  // menu follows within 3 seconds more.
  Step(9);
  EXPECT_EQ(consent().shows.size(), 1U);
  EXPECT_EQ(SceneName(), "Intro");
  WaitForScene("Menu", 3);
}

TEST_F(MenuTest, OnlyTheFirstLaunchResetsAndEveryLaunchIsCounted) {
  // A value left from before the first launch has to be reset to 0. The same value set before the
  // second launch has to stay 1.
  Prefs().SetInt("PC_Launched", 1);
  BootToMenu();
  EXPECT_EQ(Prefs().GetInt("PC_Launched"), 0);
  EXPECT_EQ(Prefs().GetInt("Sessions"), 1);
  EXPECT_EQ(Prefs().GetInt("PP_GameOrder"), -1);
  EXPECT_EQ(Prefs().GetInt("notificaciones_activas"), 1);

  Prefs().SetInt("PC_Launched", 1);
  Relaunch();
  // Leaving the menu and returning within one launch must not count as a session, so the total
  // below is 2 and not 3.
  SceneLoader::Instance->LoadScene("Elsewhere");
  WaitForScene("Elsewhere");
  GameManager::Instance->PressHomeButton();
  BootToMenu();
  EXPECT_EQ(Prefs().GetInt("PC_Launched"), 1);
  EXPECT_EQ(Prefs().GetInt("Sessions"), 2);
}

// The manager is added by hand, without the application's scenes, so that randomGameOrder can be
// set before its first frame runs.
TEST_F(EngineTest, ARandomOrderOfGamesIsDrawnOnceAndKept) {
  const auto launchOrder = [this] {
    Restart();
    // The clock is moved on at each start, so the second order can match the first only because it
    // was stored.
    Skip(1234.5);
    auto& manager = Stage().Add<GameManager>();
    manager.randomGameOrder = true;
    StepFrames();
    std::vector<int> order;
    // Gives the position of each catalogue game in the drawn order. A sorted result would
    // therefore mean that the catalogue order was left as it was.
    for (const MemoryGame& game : GameCatalogue()) order.push_back(manager.IndexOf(game.Game));
    return order;
  };
  const std::vector<int> first = launchOrder();
  EXPECT_FALSE(std::is_sorted(first.begin(), first.end()));
  EXPECT_THAT(first, testing::Not(Contains(-1)));
  EXPECT_EQ(launchOrder(), first);
}

// Saved progress is found under these keys, so they may never change.
TEST_F(MenuTest, TheCatalogueHoldsElevenGamesUnderTheirOwnKeysAndScenes) {
  // The prefixes are written out because they do not follow from the names by one rule:
  // FacesAndNames has FC.
  const std::vector<std::pair<MemoryGames, std::string>> initials = {
      {MemoryGames::PairsOfCards, "PC"},  {MemoryGames::TapColors, "TC"},
      {MemoryGames::ShiningCells, "SC"},  {MemoryGames::RiskyRoad, "RR"},
      {MemoryGames::CookingPizza, "CP"},  {MemoryGames::FindTheNew, "FN"},
      {MemoryGames::FacesAndNames, "FC"}, {MemoryGames::ShoppingList, "SL"},
      {MemoryGames::Bomb, "B"},           {MemoryGames::BouncingBalls, "BB"},
      {MemoryGames::RememberFaces, "RF"},
  };
  StepFrames();
  const std::vector<MemoryGame> catalogue = GameCatalogue();
  // The loop indexes initials by the catalogue's positions, so a difference in size has to end the
  // test here.
  ASSERT_EQ(catalogue.size(), initials.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const auto& [game, prefix] = initials[i];
    EXPECT_EQ(catalogue[i].Game, game) << i;
    EXPECT_EQ(catalogue[i].PP_LEVEL_PREFIX, prefix + "_Level_");
    EXPECT_EQ(catalogue[i].PP_LAUNCHED, prefix + "_Launched");
    EXPECT_EQ(catalogue[i].Name, prefix + "_title");
    // A game's scene is registered under the name of its enumerator, so renaming an enumerator
    // also changes the scene that is looked up.
    EXPECT_TRUE(engine().scenes().Has(MemberName(game))) << MemberName(game);
  }
}

TEST_F(MenuTest, ATileCountsTheLevelsThatHaveAScore) {
  int level = 0;
  // These go under PC_Level_0 to PC_Level_9 and mix proper scores with zeros, words, missing parts
  // and an empty string.
  for (const char* value :
       {"1#5", "1#1", "1#100", "1#0", "0#0", "NEW", "1#x", "x#9", "1#2#3", ""}) {
    Prefs().SetString("PC_Level_" + std::to_string(level++), value);
  }
  // This level's key holds a number where the others hold text. Levels count from 0, so with 30 of
  // them PC_Level_30 lies just past the last.
  Prefs().SetInt("PC_Level_20", 1);
  Prefs().SetString("PC_Level_30", "1#50");
  BootToMenu();
  EXPECT_EQ(TextOf("PairsOfCards_Button/Face/Progress"), "4/30");
  EXPECT_EQ(TextOf("TapColors_Button/Face/Progress"), "0/30");
  // The badge sits on a tile further down the list, and Sees finds it once the list has been
  // scrolled there.
  EXPECT_FALSE(Sees("New"));
  ScrollTo("RememberFaces_Button");
  EXPECT_TRUE(Sees("RememberFaces_Button/Face/Picture/New"));
}

TEST_F(MenuTest, ATileReportsTheChoiceAndOpensItsGameAndAPlaceholderOnlyClicks) {
  BootToMenu();
  // The test needs no more than a scene to arrive in, so an empty one will do where the game has
  // none.
  if (!engine().scenes().Has("TapColors")) engine().scenes().Add("TapColors", [](Node&) {});
  // Turns a real tile into a placeholder: a tap on it still clicks, but the menu stays. The exact
  // list of events below also shows that it reported nothing.
  FindNode("PairsOfCards_Button")->Get<GameButtonScript>()->InitializeFakeButton({});
  Tap("PairsOfCards_Button");
  Step(1);
  EXPECT_EQ(host().audio().TimesPlayed("ui/click"), 1);
  EXPECT_EQ(SceneName(), "Menu");

  // TapColors stands second in the catalogue and is reported as position 2, so positions count
  // from 1.
  OpenGame(MemoryGames::TapColors);
  GameManager::Instance->CompleteLevel_Event(MemoryGames::TapColors, "7", 85);
  EXPECT_THAT(analytics().events,
              ElementsAre("select_game game_name=TapColors game_position=2",
                          "complete_level game_completed_name=TapColors game_level_number=7 "
                          "game_puntuacion=85"));
}

// A dialog springs up from clear, but what lies beneath is shut out from the frame in which it
// opens: a quick second press misses the menu.
TEST_F(MenuTest, ADialogShutsOutTheMenuFromTheFrameInWhichItOpens) {
  BootToMenu();
  Back();
  // Without the dialog the next check would prove nothing, so the test stops here if it is
  // missing.
  ASSERT_TRUE(FindNode("ExitPopup/Body")->active());
  EXPECT_FALSE(CanTap("OpenSettings"));
}

TEST_F(MenuTest, WithoutGamesToPromoteTheMenuHasNoEntryForThem) {
  BootToMenu();
  EXPECT_TRUE(FindNode("Games/CrossPromo_Button"));
  // The tiles already on the screen do not follow this list, so the menu is loaded anew. The 11
  // children are then the games alone, with no empty place left for the promotion.
  GameManager::Instance->cressPromoButtons_.clear();
  TheScenes().Load("Menu");
  BootToMenu();
  EXPECT_FALSE(FindNode("Games/CrossPromo_Button"));
  EXPECT_EQ(FindNode("Games")->ChildCount(), 11U);
}

TEST_F(MenuTest, TheSweepGivesWayToThePlayer) {
  // BootToMenu would wait for the end of the sweep, and the player has to scroll while it is still
  // running.
  ArriveAt("Menu");
  Scroll({200, 400}, 30);
  Step(2);
  // Two seconds later the list is still where the player put it, so the sweep did not take over
  // again.
  EXPECT_EQ(ScrollPosition(), 0);
}

TEST_F(MenuTest, ComingBackEndsARunThatWasLeftHalfWay) {
  BootToMenu();
  // The manager survives the change of scene, so the flag would stay set if the menu did not clear
  // it.
  GameManager::Instance->modoDailyChallengue = true;
  TheScenes().Load("Menu");
  StepFrames(2);
  EXPECT_FALSE(GameManager::Instance->modoDailyChallengue);
}

TEST_F(MenuTest, TheBackKeyClosesTheSettingsAndOnlyThenAsksToQuit) {
  BootToMenu();
  Tap("OpenSettings");
  EXPECT_THAT(analytics().events,
              testing::Contains("button_tap button_name=settings button_screen_name=menu"));
  Back();
  // The press that closes the settings must not open the quit dialog as well, so no popup may be
  // left.
  EXPECT_EQ(PopupManager::Instance->openPopupCount(), 0);
  Back();
  WaitAndTap("ExitPopup/Body/Dialog/Card/Close");
  EXPECT_FALSE(Sees("ExitPopup"));
  Back();
  WaitAndTap("ExitApp");
  EXPECT_TRUE(engine().HasQuit());
}

TEST_F(MenuTest, SoundAndLanguageChangeAtOnceAndLastToTheNextLaunch) {
  host().device().locale = "es_ES";
  BootToMenu();
  EXPECT_TRUE(SeesText("Parejas de cartas"));
  Tap("OpenSettings");
  // Each language is named in itself, and the list goes round all eight.
  for (const char* name : {"Français", "Italiano", "Português", "Deutsch", "Русский",
                           "Bahasa Indonesia", "English", "Español", "Français"}) {
    WaitAndTap("NextLanguage");
    EXPECT_EQ(TextOf("Language/Name"), name);
  }
  // This title belongs to the menu beneath the settings, which has to change without being loaded
  // again.
  EXPECT_TRUE(SeesText("Paires de cartes"));
  Tap("PressSoundButton");
  EXPECT_EQ(Find("PressSoundButton/Face/Icon")->sprite, "icons/sound_off");

  Quit();
  Restart();
  // Half a second into the launch the splash is showing, so the stored setting must be in force
  // before the menu exists.
  Step(0.5);
  for (const auto& voice : host().audio().Playing())
    EXPECT_EQ(voice.settings.gain, 0) << voice.sound;
  BootToMenu();
  Tap("OpenSettings");
  Step(0.5);
  // The stored choice has to win over the device's locale, which was set to Spanish.
  EXPECT_EQ(TextOf("Language/Name"), "Français");
  EXPECT_EQ(Find("PressSoundButton/Face/Icon")->sprite, "icons/sound_off");
  EXPECT_EQ(TextOf("Version"), host().device().appVersion);
}

TEST_F(MenuTest, EachLinkOfTheSettingsOpensItsOwnPage) {
  BootToMenu();
  Tap("OpenSettings");
  for (const char* button : {"PressMoreGamesButton", "Link_0", "Link_1"}) WaitAndTap(button);
  using testing::HasSubstr;
  // The list is exact and in the order of the taps, so a button that opened two pages, or another
  // button's page, would fail here.
  EXPECT_THAT(host().device().openedUrls,
              ElementsAre(HasSubstr("developer"), HasSubstr("community"), HasSubstr("privacy")));
}

}  // namespace
}  // namespace recollect
