/*
 * Builds the exit, rate and settings dialogs out of themed pieces and hands each popup component
 * the buttons, pictures and links that it works with. Each builder adds a child node with its
 * popup, puts a framed card in it, fills the card and returns the popup. The code here decides
 * only looks, text codes and wiring; what a choice does is up to the component whose field
 * receives the button. A new button therefore needs both a place on the card and a field or
 * component that refers to it.
 */
#include "shell/dialogs.h"

#include "ads/ad_buttons.h"
#include "analytics/event_senders.h"
#include "foundation/exit_popup.h"
#include "foundation/settings.h"
#include "shell/rate_popup.h"
#include "shell/settings_popup.h"
#include "shell/text_variants.h"
#include "theme/pieces.h"
#include "theme/popup_frame.h"

namespace recollect {
namespace {

constexpr float kRowHeight = 52;
constexpr float kRowIconSize = 24;
constexpr TextStyle kMessage = type::kBody.Colored(palette::kQuiet);
constexpr TextStyle kRowLabel = type::kBody.Sized(17).Colored(palette::kMainDeep);

PushButton& AddChoice(Node& card, std::string name, std::string textCode, ButtonLook look) {
  return AddTextButton(card, std::move(name), std::move(textCode), look).WithClick();
}

/// A line of the settings, with a picture before its words.
PushButton& AddSettingButton(Node& card, std::string name, std::string textCode,
                             std::string_view icon) {
  // The icon spans 14 to 38 from the left edge, so words that start at 50 leave a gap of 12.
  PushButton& button = AddSlabButton(card, std::move(name), palette::kMainSoft);
  button.node().SetHeight(kRowHeight);
  AddIcon(button.face(), icon, palette::kMainDeep, kRowIconSize)
      .node()
      .Place(anchor::kLeft, {14, 0}, {kRowIconSize, kRowIconSize});
  AddLabel(button.face(), "Label", std::move(textCode), kRowLabel.Aligned(anchor::kLeft))
      .node()
      .Fill({.left = 50, .right = 8});
  return button;
}

/// Only shows the state; the row around it is what is pressed.
Shape& AddSwitch(Node& row) {
  // The knob is 22 high in a track of 28, which leaves 3 above and below. It starts in the middle,
  // which shows neither state; 11 to either side would keep the same margin of 3 at the end.
  Shape& track = AddShape(row, "Switch", palette::kRight, kRound);
  track.node().Place(anchor::kRight, {-12, 0}, {50, 28});
  AddShape(track.node(), "Knob", palette::kWhite, kRound).node().Centre({22, 22});
  return track;
}

void AddLanguageChooser(Node& card, SettingsPopup& popup) {
  Node& row = AddShape(card, "Language", palette::kMainSoft, kRound).node().SetHeight(kRowHeight);
  // The inset is an offset to the right, so the arrow at the right end needs a negative one to
  // stay inside the row.
  const auto addArrow = [&row](std::string name, std::string_view icon, Vec2 end, float inset) {
    PushButton& arrow = AddRoundButton(row, std::move(name), icon, palette::kMain, palette::kWhite);
    arrow.WithClick().node().Place(end, {inset, 0}, {kTouch, kTouch});
    return Ref<Button>(arrow);
  };
  popup.prevLanguage = addArrow("PreviousLanguage", "back", anchor::kLeft, 2);
  popup.nextLanguage = addArrow("NextLanguage", "forward", anchor::kRight, -2);
  // The name leaves the row's height, 52, free at both ends, where the arrows lie.
  AddLabel(row, "Name", "settings_language_name", kRowLabel).node().Fill(Insets::Sides(kRowHeight));
}

void AddLinks(Node& card, SettingsPopup& popup) {
  // The component sits on the card and refers to the button, which is an ordinary settings row.
  card.Add<RateButton>().button =
      AddSettingButton(card, "ClickRate", "settings_rate", "star").WithClick();

  // Both platforms' links are handed over; nothing here chooses between them.
  popup.moreGamesAndroid = SettingText("links.moreGames");
  popup.moreGamesIOS = SettingText("links.moreGamesIOS");
  popup.moreGamesButton =
      AddSettingButton(card, "PressMoreGamesButton", "settings_more_games", "games").WithClick();

  // The link and its button are appended together, so one index finds both. The name takes the
  // list's size before the link is added: the community is "Link_0" and the privacy policy
  // "Link_1".
  const auto addLink = [&](std::string_view setting, std::string textCode, std::string_view icon) {
    const std::string name = "Link_" + std::to_string(popup.socialNetworkLinks.size());
    popup.socialNetworkLinks.push_back(SettingText(setting));
    popup.socialNetworkButtons.emplace_back(
        AddSettingButton(card, name, std::move(textCode), icon).WithClick());
  };
  addLink("links.community", "settings_community", "heart");
  addLink("links.privacyPolicy", "settings_privacy_policy", "link");
}

}  // namespace

ExitPopup& AddExitPopup(Node& parent) {
  auto& popup = parent.AddChild("ExitPopup").Add<ExitPopup>();
  Node& card = AddPopupFrame(popup, "exit_title");
  AddParagraph(card, "Message", "exit_message", kMessage);
  // The field decides the button's role: the one that stays goes among the close buttons, the one
  // that quits into `exitButton`.
  popup.closeButtons = {AddChoice(card, "Close", "exit_stay", ButtonLook::Action)};
  popup.exitButton = AddChoice(card, "ExitApp", "exit_quit", ButtonLook::Soft);
  return popup;
}

RatePopup& AddRatePopup(Node& parent) {
  constexpr int kStars = 5;
  auto& popup = parent.AddChild("RatePopup").Add<RatePopup>("rate", 0);
  Node& card = AddPopupFrame(popup, "rate_title");
  Node& stars = AddRow(card, "Stars", 44, 0);
  // The stars are only a picture: no tap is attached to them, and the answer comes from the
  // buttons below.
  for (int i = 0; i < kStars; ++i) AddIcon(stars.AddChild("Star"), "star", palette::kAction, 42);
  AddParagraph(card, "Message", "rate_message", kMessage);
  popup.rateButton = AddChoice(card, "Rate", "rate_now", ButtonLook::Action);
  popup.closeButtons = {AddChoice(card, "Close", "rate_later", ButtonLook::Soft)};

  PushButton& never = AddBareButton(card, "CloseForever").WithClick();
  never.node().SetHeight(kTouch);
  AddLabel(never.face(), "Label", "rate_never", kMessage);
  popup.notShowAgainButton = never;

  // The three answers share the name "rate_prompt" and differ in the first word. These lines read
  // the popup's fields back, so they must follow the assignments above; `front()` needs a list
  // that is not empty.
  popup.rateButton->node().Add<ButtonTapEvent>("rate", "rate_prompt");
  popup.closeButtons.front()->node().Add<ButtonTapEvent>("later", "rate_prompt");
  never.node().Add<ButtonTapEvent>("never", "rate_prompt");
  return popup;
}

SettingsPopup& AddSettingsPopup(Node& parent) {
  auto& popup = parent.AddChild("SettingsPopup").Add<SettingsPopup>();
  Node& card = AddPopupFrame(popup, "settings_title");
  AddCloseButton(card, popup);
  AddLanguageChooser(card, popup);

  PushButton& sound = AddSettingButton(card, "PressSoundButton", "settings_sound", "sound_on");
  popup.audioButton = sound.WithClick();
  // The helper returns only the button, so its icon is looked up in the face, before the switch is
  // added there.
  popup.audioImage = sound.face().FindFirst<Image>();
  popup.audioOn = Sprite("icons/sound_on");
  popup.audioOff = Sprite("icons/sound_off");
  popup.audioSwitch = AddSwitch(sound.face());

  AddLinks(card, popup);
  card.Add<ModifyConsentButton>(
      AddSettingButton(card, "ShowConsentForm", "settings_ad_consent", "shield").WithClick());
  AddText(card, "Version", type::kCaption).node().SetHeight(18).Add<SetVersionText>();
  return popup;
}

}  // namespace recollect
