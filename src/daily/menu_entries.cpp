/*
 * Builds the daily screens and links them by signals, so that none of them has to know the others,
 * save the progress menu, which is given the chooser. DailyManager's events open the overlays, the
 * overlays' Shown and Hidden signals move the panel and the chooser on, and a press on the panel
 * or a request for challenges goes through OpenTracker.
 */
#include "daily/menu_entries.h"

#include "daily/challenge_widgets.h"
#include "daily/daily_manager.h"
#include "daily/goal_popup.h"
#include "daily/main_menu_panel.h"
#include "daily/overlays.h"
#include "daily/progress_menu.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

class DailyScreens : public Component {
 public:
  Ref<DailyMainMenuPanel> panel;
  Ref<DailyGoalPopUp> chooser;
  Ref<DailyProgressMenu> progress;
  Ref<DailyDayCompletedMenu> dayCompleted;
  Ref<DailyCompletedMenu> goalReached;
  Ref<DailyFailedMenu> streakLost;

 private:
  // Uses all six references, so AddDailyEntries must have set them before this runs.
  void OnCreate() override {
    DailyManager& daily = *DailyManager::Instance;
    daily.OnDayCompleted.Subscribe(*dayCompleted, &DailyOverlay::ShowMenu);
    // Holds the panel on the progress screen although the day already counts as completed.
    // UpdateScreen turns it to the completed screen once the overlay has faded in.
    daily.OnDayCompleted.Subscribe(*panel, &DailyMainMenuPanel::SwitchToProgressScreen);
    daily.OnGoalReached.Subscribe(*goalReached, &DailyOverlay::ShowMenu);
    daily.OnStreakLost.Subscribe(*streakLost, &DailyOverlay::ShowMenu);

    dayCompleted->Shown.Subscribe(*panel, &DailyMainMenuPanel::UpdateScreen);
    goalReached->Shown.Subscribe(*panel, &DailyMainMenuPanel::UpdateScreen);
    goalReached->Hidden.Subscribe(*this, &DailyScreens::OfferANewGoal);
    streakLost->Hidden.Subscribe(*this, &DailyScreens::OfferANewGoal);
    chooser->OnClose.Subscribe(*this, &DailyScreens::LeaveALostStreak);

    panel->Pressed.Subscribe(*this, &DailyScreens::OpenTracker);
    GameManager::Instance->OnChallengesRequested.Subscribe(*this, &DailyScreens::OpenTracker);
  }

  void OpenTracker() {
    if (DailyManager::Instance->IsStreakRunning()) {
      progress->ShowMenu();
    } else if (!streakLost->IsShowing()) {
      OpenChooser();
    }
  }

  void OfferANewGoal() {
    // Reset before opening, while SetGoalDays makes no sound.
    chooser->ResetChosenDaily();
    OpenChooser();
  }

  void OpenChooser() const {
    if (!chooser->IsOpen()) chooser->Open();
  }

  /// The streak may have been lost with its overlay open, and no other begun.
  void LeaveALostStreak() {
    if (!DailyManager::Instance->IsStreakRunning()) progress->HideMenu();
  }
};

}  // namespace

void AddDailyEntries(Node& root, Node& column) {
  AddDailyChallengeButton(column);
  auto& screens = root.AddChild("DailyScreens").Add<DailyScreens>();
  Node& node = screens.node();
  screens.panel = AddDailyMainMenuPanel(column);
  screens.chooser = AddDailyGoalPopUp(node);
  // The progress menu takes the chooser by reference, so the chooser has to be built first.
  screens.progress = AddDailyProgressMenu(node, *screens.chooser);
  screens.dayCompleted = AddDayCompletedMenu(node);
  screens.goalReached = AddGoalReachedMenu(node);
  screens.streakLost = AddStreakLostMenu(node);
}

}  // namespace recollect
