// The screens of the daily goal and the daily challenge.

#include "daily/daily_manager.h"
#include "daily/daily_store.h"
#include "daily/goal_texts.h"
#include "daily/overlays.h"
#include "host/headless/image_display.h"
#include "screens/tour.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

class DailyScreensTest : public Tour {
 protected:
  /// On the menu, on the twelfth day of fourteen: the widest numbers.
  void ResumeStreak(DailyGoalType kind, int progress) {
    // Day -11 to day 0 makes twelve days, today among them.
    constexpr int kDaysPassed = 11;
    Prefs().SetInt(GOAL_KEY, 14);
    // The start is stored in milliseconds, hence the factor of 1000 on the seconds.
    StoreStartDay((UnixSecondsNow() - kDaysPassed * kSecondsPerDay) * 1000);
    // Twelve progress keys are written, one for each day: the eleven past days are full, and only
    // today takes the caller's progress.
    for (int day = -kDaysPassed; day <= 0; ++day) {
      Prefs().SetInt(GetDailyProgressKeyFromDateTime(Today().PlusDays(day)),
                     day < 0 ? TARGET_PROGRESS : progress);
    }
    Prefs().SetString(GetDailyGoalTypeFromDateTime(Today()), NameOf(kind));
    // This comes after all the writes, so that the app starts with the whole streak already in its
    // preferences.
    Relaunch();
  }

  void TapAndSettle(std::string_view name) {
    Tap(name);
    Step(2);
  }

  /// Whether the daily challenge's arrow on the menu moves within the next second or so.
  bool ArrowPulses() {
    const Node& arrow = *FindNode("ClickDailyChallenge/Face/Icon");
    // The window is counted in frames: at 60 frames a second, for example, it would be 72. A false
    // answer takes the whole window, a true one ends it early.
    for (int frame = 0; frame < 1.2 * kFramesPerSecond; ++frame) {
      StepFrames(1);
      // Zero is the arrow's resting place, so a single frame away from it is enough to count as a
      // pulse.
      if (arrow.box().offset.x != 0) return true;
    }
    return false;
  }
};

TEST_F(DailyScreensTest, TheMenusArrowRestsUnderTheDailyGoalAndPulsesUnderAVeil) {
  ResumeStreak(DailyGoalType::Time, 0);
  // Drawn, as in the window.
  host().display().output = ImageDisplay::Output::Lists;
  EXPECT_TRUE(ArrowPulses());
  TapAndSettle("PressMainMenuPanel");
  EXPECT_FALSE(ArrowPulses());
  Back();
  Step(1);
  EXPECT_TRUE(ArrowPulses());
  // The settings lie over the menu as well, but the arrow has to keep moving under them, unlike
  // under the daily goal's panel.
  TapAndSettle("OpenSettings");
  EXPECT_TRUE(ArrowPulses());
}

TEST_F(DailyScreensTest, TheProgressOfEveryKindOfGoal) {
  for (int i = 0; i < kDailyGoalTypeCount; ++i) {
    const auto kind = static_cast<DailyGoalType>(i);
    // The relaunch in here also clears away the panel that the round before left open.
    ResumeStreak(kind, 99);
    InspectEveryWay(fmt::format("panel-{}", NameOf(kind)));
    TapAndSettle("PressMainMenuPanel");
    InspectEveryWay(fmt::format("progress-{}", NameOf(kind)));
  }
  // The loops from here on work on the progress screen of the last kind, which the loop above
  // leaves open.
  for (const MemoryGame& game : GameCatalogue()) {
    DailyManager::Instance->BeatMultipleLevelsOfOneGameTargetGame = game.Game;
    InspectEveryWay("progress-in-" + MemberName(game.Game));
  }
  auto& line = *FindNode("Bubble/Line")->Get<QuilloSetText>();
  // The braces hold copies of both lists, so the loop does not depend on what SetTextCode does to
  // the line.
  for (const auto& codes : {line._textCodesUncompleted, line._textCodesCompleted}) {
    for (const std::string& code : codes) {
      line.SetTextCode(code);
      InspectEveryWay(code);
    }
  }
}

TEST_F(DailyScreensTest, TheChooserTheOverlaysAndTheToast) {
  ResumeStreak(DailyGoalType::Time, TARGET_PROGRESS);
  InspectEveryWay("panel-done");
  for (const std::string name :
       {"DailyDayCompletedMenu", "DailyCompletedMenu", "DailyFailedMenu"}) {
    // The overlays are opened directly, without playing up to the day that would bring each of
    // them.
    FindNode(name)->Get<DailyOverlay>()->ShowMenu();
    Step(3);
    InspectEveryWay(name);
  }

  // None of the three overlays was closed, so the menu is loaded anew before the chooser is
  // opened.
  JumpTo("Menu");
  BootToMenu();
  TapAndSettle("PressMainMenuPanel");
  TapAndSettle("ChangeGoal");
  InspectEveryWay("chooser");
  TapAndSettle("Goal_3");
  TapAndSettle("PressChoose");
  InspectEveryWay("confirmation");
  TapAndSettle("PressYesConfirmation");

  InEveryLanguage([&] {
    JumpTo("PairsOfCards");
    // Raising the event by hand brings the toast without playing the goal to its end. It is raised
    // again in each language, since a toast does not stay.
    DailyManager::Instance->OnProgressFull.Raise();
    Step(0.6);
    InspectAtEverySize("toast", Stop::Moving);
    EXPECT_TRUE(Sees("Toast"));
  });
}

TEST_F(DailyScreensTest, TheChallenge) {
  BootToMenu();
  GameManager& shell = *GameManager::Instance;
  InEveryLanguage([&] {
    // Every language moves the clock on by eleven days, so no round starts on a day that an
    // earlier one has used.
    Skip(11 * kSecondsPerDay);
    JumpTo("DailyChallenge");
    InspectAtEverySize("calendar");

    // Every game's title in a row of the results.
    const std::vector<MemoryGame> games = GameCatalogue();
    shell.juegosDailyResultados = {100, 100, 100, 100};
    // The games go through the results in fours, to match the four scores above. The index wraps
    // round: with ten games the last row would hold games 8, 9, 0 and 1.
    for (std::size_t first = 0; first < games.size(); first += 4) {
      shell.juegosDailyChallengue.clear();
      for (std::size_t i = first; i < first + 4; ++i) {
        shell.juegosDailyChallengue.push_back(games[i % games.size()].Game);
      }
      JumpTo("DailyFin");
      InspectAtEverySize(fmt::format("results{}", first / 4));
    }
    JumpTo("DailyChallenge");
    InspectAtEverySize("calendar-done");
  });

  // Every month's name, back from a year later.
  Skip(366 * kSecondsPerDay);
  InEveryLanguage([&] {
    JumpTo("DailyChallenge");
    for (int month = 0; month < 12; ++month) {
      // Look checks the screen without a picture or a rest, which keeps twelve months at every
      // size affordable.
      AtEverySize([&] { inspector.Look(); });
      Tap("ClickAntMes");
    }
  });
}

}  // namespace
}  // namespace recollect
