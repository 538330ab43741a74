/*
 * Builds the daily overlay out of a landscape, a mascot, today's goal and a header, and fades it
 * in and out. The component sits on the parent of the screen that it hides, so hiding the screen
 * leaves the component's own node alone, and a fresh start can still redraw the mountains. Opening
 * and closing share one tween handle, which both check before they begin.
 */
#include "daily/progress_menu.h"

#include "daily/daily_manager.h"
#include "daily/goal_popup.h"
#include "daily/progress_bar.h"
#include "engine/canvas.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

// How far below its place the content starts when the menu opens.
constexpr float kRiseUnits = 200;
/// From the top of the screen.
constexpr float kHorizon = 288;

Mountains& AddLandscape(Node& screen) {
  AddBlockingBackground(screen, kSkyColor);
  AddShape(screen, "Sun", Rgb(0xFFE08A), kRound).node().Place(anchor::kTop, {112, -80}, {52, 52});
  AddCloud(screen, {-100, -88}, 0.8f);
  AddCloud(screen, {130, -124}, 0.6f);
  AddCloud(screen, {290, -100}, 1);
  AddCloud(screen, {-230, -150}, 0.55f);
  AddShape(screen, "Meadow", kMeadowColor).node().Fill({.top = kHorizon - 2});
  Mountains& mountains = AddMountains(screen);
  // Puts the foot of the mountains on the horizon: a picture 400 high would have its top raised by
  // 112, and 112 - 400 = -288.
  mountains.node().Place(anchor::kTop, {0, kMountainSize.y - kHorizon}, kMountainSize);
  return mountains;
}

void AddMascot(Node& content) {
  constexpr float kSize = 112;
  Node& row = content.AddChild("Mascot").DockTop(kSize, {8, kMargin, kHorizon + 14});
  AddImage(row, "Quillo", Sprite("daily/mascot_waving")).node().DockLeft(kSize);
  Node& bubble = row.AddChild("Bubble").Fill({kSize + 6, 0, 8, 22});
  // A square turned on its corner. Its centre lies 2 units inside the bubble, so the corner sticks
  // out by about 11 to the left.
  AddShape(bubble, "Tail", palette::kWhite, 3)
      .node()
      .Place(anchor::kLeft, {-7, 0}, {18, 18})
      .SetRotation(45);
  AddShape(bubble, "Ground", palette::kWhite, kCorner);
  auto& line =
      AddText(bubble, "Line", type::kBody).node().Fill({10, 10, 4, 4}).Add<QuilloSetText>();
  line._textCodesUncompleted = {"quillo_go_1", "quillo_go_2", "quillo_go_3", "quillo_go_4"};
  line._textCodesCompleted = {"quillo_done_1", "quillo_done_2", "quillo_done_3"};
}

void AddTodaysGoal(Node& content) {
  Node& card = AddCard(content, "Goal").DockBottom(156, {kMargin, kMargin, 0, 86});
  AddLabel(card, "Caption", "daily_today", type::kBody.Colored(palette::kQuiet))
      .node()
      .DockTop(24, {kMargin, kMargin, 12});
  auto& bar = card.Add<DailyProgressBar>();
  bar._mainTextSetText = AddDailyText(card, "Words", "", type::kHeading);
  bar._mainTextSetText->node().Fill({12, 12, 38, 50});
  // Gives each goal type a text code, which the bar looks up by type. A new type therefore needs a
  // text named "daily_goal_" plus its name.
  for (int i = 0; i < kDailyGoalTypeCount; ++i) {
    const auto type = static_cast<DailyGoalType>(i);
    bar._textCodes.push_back({type, "daily_goal_" + std::string(NameOf(type))});
  }
  AddProgressRow(card, bar, 84).DockBottom(26, {kMargin, kMargin, 0, 18});
}

}  // namespace

// Uses _mountains, which AddDailyProgressMenu sets only after it has added the component, so this
// must not run before the builder has done so.
void DailyProgressMenu::OnCreate() {
  UpdateMountainBackground();
  DailyManager::Instance->OnFreshStart.Subscribe(*this,
                                                 &DailyProgressMenu::UpdateMountainBackground);
  HandleBackKey(BackLayer::Overlay, [this] {
    if (!_canvasDailyProgress->active()) return false;
    // While the goal popup is up, the menu stays open, yet the key still counts as handled.
    if (!_DailyGoalPopup->active()) HideMenu();
    return true;
  });
}

void DailyProgressMenu::UpdateMountainBackground() {
  _mountains->Show(DailyManager::Instance->GetStreakDaysGoal(), StreakDayToShow());
}

void DailyProgressMenu::ShowMenu() {
  if (animation_.IsRunning()) return;
  _canvasDailyProgress->Show().SetOpacity(0);
  // As y points up, a negative offset puts the content below its place, from where it rises.
  _moveUpTransform->SetOffset({0, -kRiseUnits});
  // The fade and the rise run together. With the default times the fade ends after 0.5 seconds and
  // the rise after 0.8, and HideMenu is refused until both are over.
  animation_ = StartTween()
                   .Fade(*_canvasDailyProgress, 1, _showDuration)
                   .Also()
                   .Shift(*_moveUpTransform, {0, 0}, _showScrollDuration, Ease::OutQuart);
}

void DailyProgressMenu::HideMenu() {
  if (animation_.IsRunning() || !_canvasDailyProgress->active()) return;
  // The screen is hidden only after the fade, since hiding it first would leave nothing to see
  // fading. Until then it is active, and the back key is still taken here.
  animation_ = StartTween().Fade(*_canvasDailyProgress, 0, _hideDuration).Call([this] {
    _canvasDailyProgress->Hide();
  });
}

DailyProgressMenu& AddDailyProgressMenu(Node& parent, DailyGoalPopUp& chooser) {
  auto& menu = parent.AddChild("DailyProgressMenu").Add<DailyProgressMenu>();
  Node& screen = menu.node().AddChild("Screen").Hide().SetClips(true);
  screen.Add<Canvas>(order::kOverlay);
  menu._canvasDailyProgress = screen;
  menu._DailyGoalPopup = chooser.popupObject;
  menu._mountains = AddLandscape(screen);

  Node& content = screen.AddChild("Content");
  menu._moveUpTransform = content;
  AddMascot(content);
  AddTodaysGoal(content);
  AddTextButton(content, "ChangeGoal", "daily_change", ButtonLook::Soft)
      .WithClick()
      .OnTap(chooser, &Popup::Open)
      .node()
      .DockBottom(kButtonHeight, Insets::All(kMargin));

  Node& header = AddHeader(screen, "");
  TitleOf(header).node().Add<DailySetText>("daily_day_of", palette::kWhite);
  AddIconButton(header, "HideMenu", "back", Side::Left)
      .WithClick()
      .OnTap(menu, &DailyProgressMenu::HideMenu);
  return menu;
}

}  // namespace recollect
