// What the goal chooser looks like.

#include "daily/goal_popup.h"
#include "daily/goal_texts.h"
#include "engine/text_height_fitter.h"
#include "theme/pieces.h"
#include "theme/popup_frame.h"

namespace recollect {
namespace {

constexpr TextStyle kMessage = type::kBody.Colored(palette::kQuiet);

Mountains& AddView(Node& card) {
  constexpr float kHeight = 176;
  // Twice the corner, so the meadow's rounded ends have their full curve and its lower corners
  // match those of the view.
  constexpr float kMeadowHeight = 2 * kCorner;
  Node& view = AddShape(card, "View", kSkyColor, kCorner).node().SetHeight(kHeight);
  AddImage(view, "Cloud", Sprite("daily/cloud"))
      .node()
      .Place(anchor::kTopLeft, {14, -26}, {60, 26});
  AddImage(view, "Cloud", Sprite("daily/cloud"))
      .node()
      .Place(anchor::kTopRight, {-16, -14}, {44, 20});
  AddShape(view, "Meadow", kMeadowColor, kCorner).node().DockBottom(kMeadowHeight);
  // The room ends one corner above the view's lower edge, which puts the mountain's foot in the
  // meadow. At 220 units the mountain is taller than the whole view of 176, hence the scaling to
  // fit.
  Mountains& mountains = AddMountains(view.AddChild("Room").Fill({0, 0, 4, kCorner}));
  mountains.node().Add<ScaleToFit>();
  return mountains;
}

void AddGoalButtons(Node& card, DailyGoalPopUp& popup) {
  Node& row = AddRow(card, "Goals", 74, 8);
  for (std::size_t level = 0; level < kGoalDays.size(); ++level) {
    const int days = kGoalDays.at(level);
    const std::string number = std::to_string(days);
    PushButton& button = AddSlabButton(row, "Goal_" + number, palette::kMainSoft);
    // `days` is captured by value because the tap comes long after the loop has ended.
    button.OnTap(popup, [&popup, days] { popup.SetGoalDays(days); });
    AddText(button.face(), "Number", type::kFigure.Sized(28), number)
        .node()
        .DockTop(42, {.top = 2});
    AddLabel(button.face(), "Unit", "daily_days_" + number, type::kBody)
        .node()
        .DockBottom(24, {.bottom = 6});
    // The order must be that of `kGoalDays`: SetGoalDays finds the button to select by
    // GoalLevelOf.
    popup._goalButtons.at(level) = button;
  }
  // These are the colours of a button that is not chosen; SelectButton swaps the two.
  popup._buttonForegroundColor = palette::kMain;
  popup._buttonBackgroundColor = palette::kMainSoft;
  popup._buttonSound = AudioClip("ui/click");
}

void AddConfirmation(Node& body, DailyGoalPopUp& popup) {
  // Hidden until PressChoose finds a running streak that a new goal would replace.
  Node& group = body.AddChild("Confirmation").Hide();
  AddBlockingBackground(group, palette::kScrim);
  Node& card = AddDialogCard(group, "daily_confirm_title");
  // A daily text fills its placeholders from DailyManager, so `<days>` here would give the goal
  // still in force and not the one just tapped.
  Node& message = AddDailyText(card, "Message", "daily_confirm_message", kMessage).node();
  message.Add<TextHeightFitter>(*message.Get<Text>());
  AddTextButton(card, "PressYesConfirmation", "daily_confirm_yes", ButtonLook::Action)
      .WithClick()
      .OnTap(popup, &DailyGoalPopUp::PressYesConfirmation);
  AddTextButton(card, "PressNoConfirmation", "daily_confirm_no", ButtonLook::Soft)
      .WithClick()
      .OnTap(popup, &DailyGoalPopUp::PressNoConfirmation);
  popup._confirmCanvasGroup = group;
  // The card's parent is what grows and shrinks, as with the chooser's own panel below.
  popup._confirmPanelTransform = card.parent();
}

}  // namespace

DailyGoalPopUp& AddDailyGoalPopUp(Node& parent) {
  // The component is added before its parts exist. Its OnCreate calls Init, which uses the buttons
  // and the mountains, so each reference has to be set here before OnCreate runs.
  auto& popup = parent.AddChild("DailyGoalPopUp").Add<DailyGoalPopUp>();
  Node& body = AddPopupBody(popup);
  popup._darkOverlay = AddBlockingBackground(body, palette::kScrim);

  Node& card = AddDialogCard(body, "daily_choose_title");
  popup._panelTransform = card.parent();
  AddCloseButton(card, popup);
  popup._mountains = AddView(card);
  AddParagraph(card, "Message", "daily_choose_message", kMessage);
  AddGoalButtons(card, popup);
  AddTextButton(card, "PressChoose", "daily_choose", ButtonLook::Action)
      .WithClick()
      .OnTap(popup, &DailyGoalPopUp::PressChoose);

  AddConfirmation(body, popup);
  return popup;
}

}  // namespace recollect
