/*
 * Shows one of three screens on a single menu button, chosen from DailyManager's state when the
 * panel is created and on each OnFreshStart. A routine that starts with the panel has the manager
 * check at every midnight whether the streak has failed. Hovering only tints the icon, and a tap
 * only raises Pressed, which leaves it to the subscriber where the tap leads.
 */
#include "daily/main_menu_panel.h"

#include "daily/daily_manager.h"
#include "daily/progress_bar.h"
#include "engine/date.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kHeight = 80;
// The icon begins at 12 and is 54 wide, so it ends at 66; text from 76 on stays 10 clear of it.
constexpr Insets kBesideIcon{76, 14, 8, 8};
/// So that the date has surely changed.
constexpr float kPastMidnight = 0.01f;

Node& AddScreen(Node& face, std::string name, std::string titleCode) {
  Node& screen = face.AddChild(std::move(name)).Fill(kBesideIcon);
  AddDailyText(screen, "Title", std::move(titleCode),
               type::kBody.Sized(17).Aligned(anchor::kLeft).OnOneLine())
      .node()
      .DockTop(26);
  return screen;
}

Node& AddNote(Node& screen, std::string textCode, Color color) {
  const TextStyle style = type::kCaption.Colored(color).Aligned(anchor::kLeft);
  return AddLabel(screen, "Note", std::move(textCode), style).node().Fill({.top = 24});
}

}  // namespace

void DailyMainMenuPanel::OnCreate() {
  UpdateScreen();
  DailyManager::Instance->OnFreshStart.Subscribe(*this, &DailyMainMenuPanel::UpdateScreen);
}

void DailyMainMenuPanel::OnStart() {
  // Read once, before hovering can darken the icon; both tints are worked out from this colour, so
  // repeated hovering does not make it darker and darker.
  originalColor = buttonImage->color();
  StartRoutine(CheckEachMidnight());
}

Routine DailyMainMenuPanel::CheckEachMidnight() {
  for (;;) {
    // The wait is worked out afresh each round, so the small addition does not pile up from day to
    // day.
    co_await RealSeconds(static_cast<float>(SecondsUntilTomorrow()) + kPastMidnight);
    DailyManager::Instance->CheckIfDailyFailed();
  }
}

void DailyMainMenuPanel::UpdateScreen() {
  const DailyManager& daily = *DailyManager::Instance;
  if (!daily.IsStreakRunning()) return SwitchToScreen(*_chooseDailyScreen);
  SwitchToScreen(daily.DayCompleted ? *_dayCompletedScreen : *_progressScreen);
}

void DailyMainMenuPanel::SwitchToScreen(const Node& screen) const {
  // Compares addresses, so `screen` must be one of these three; with another node all of them
  // would be switched off.
  for (const auto& each : {_chooseDailyScreen, _progressScreen, _dayCompletedScreen}) {
    each->SetActive(each == &screen);
  }
}

void DailyMainMenuPanel::TintButton(Color color) {
  // Two tweens on one colour would fight when the pointer leaves before the first has ended.
  tint_.Stop();
  tint_ = StartTween().Recolor(*buttonImage, color, tweenDuration);
}

DailyMainMenuPanel& AddDailyMainMenuPanel(Node& column) {
  PushButton& button = AddSlabButton(column, "PressMainMenuPanel", palette::kWhite).WithClick();
  auto& panel = button.node().SetHeight(kHeight).Add<DailyMainMenuPanel>();
  button.OnTap(panel, &DailyMainMenuPanel::PressMainMenuPanel);
  button.Entered.Subscribe(panel, &DailyMainMenuPanel::OnHoverEnter);
  button.Exited.Subscribe(panel, &DailyMainMenuPanel::OnHoverExit);

  Node& face = button.face();
  panel.buttonImage = AddImage(face, "Icon", Sprite("daily/summit"));
  panel.buttonImage->node().Place(anchor::kLeft, {12, 0}, {54, 54});

  panel._chooseDailyScreen = AddScreen(face, "Choose", "daily_goal");
  AddNote(*panel._chooseDailyScreen, "daily_goal_invitation", palette::kQuiet);

  // On the panel itself, so that it starts whichever screen shows.
  auto& bar = button.node().Add<DailyProgressBar>();
  panel._progressScreen = AddScreen(face, "Running", "daily_day_of");
  AddProgressRow(*panel._progressScreen, bar, 80).DockBottom(26, {.bottom = 4});

  panel._dayCompletedScreen = AddScreen(face, "Completed", "daily_day_of");
  // Replaces the inset that AddNote gave: 36 on the right makes room for the mark, which is 34
  // wide.
  AddNote(*panel._dayCompletedScreen, "daily_done_today", palette::kRight).Fill({0, 36, 24, 0});
  AddMark(*panel._dayCompletedScreen, true, 34).Place(anchor::kRight, {0, 0}, {34, 34});
  return panel;
}

}  // namespace recollect
