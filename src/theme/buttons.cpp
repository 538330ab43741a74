/*
 * Builds buttons in layers: `AddBareButton` makes a node with a "Face" child, the slab and round
 * builders add the graphic that takes the tint, and the text and icon builders refine those.
 * Content goes on the face, while a slab sits on the button's own node. `OnStateChanged` uses that
 * difference to choose between sinking and shrinking.
 */
#include "theme/buttons.h"

#include "foundation/audio_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

// One unit less than the lip: with a lip of 4 the face sinks by 3, and a strip of 1 stays visible
// below it.
constexpr float kPressedDepth = kLip - 1;
constexpr float kPressedScale = 0.9f;
constexpr float kDiscSize = 42;
constexpr float kDiscIconSize = 25;
constexpr float kHeaderButtonInset = 8;

struct Look {
  Color face;
  Color text;
};

Look ColorsOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::Action: return {palette::kAction, palette::kInk};
    case ButtonLook::Main: return {palette::kMain, palette::kWhite};
    case ButtonLook::Soft: break;
  }
  return {palette::kMainSoft, palette::kMainDeep};
}

}  // namespace

void PushButton::SetLook(ButtonLook look) const {
  const Look looks = ColorsOf(look);
  SetColor(looks.face);
  // Takes the first text below the face without a check, so the button must have one, as those of
  // `AddTextButton` do.
  face_->FindFirst<Text>()->SetColor(looks.text);
}

PushButton& PushButton::WithClick() {
  return OnTap(*this, [] {
    // Looked up at the tap, so the button also works where there is no audio manager.
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioClip("ui/click"), 1);
  });
}

void PushButton::OnStateChanged() {
  if (auto* slab = node().Get<Slab>()) {
    const float depth = IsPressed() ? kPressedDepth : 0;
    // The slab paints its face lower, but the content is a separate node and has to move by the
    // same depth to stay on it.
    slab->SetSunk(depth);
    face_->SetOffset({0, -depth});
  } else {
    face_->SetScale(IsPressed() ? kPressedScale : 1);
  }
  Button::OnStateChanged();
}

PushButton& AddSlabButton(Node& parent, std::string name, Color color, float cornerRadius) {
  PushButton& button = AddBareButton(parent, std::move(name));
  // Ends the content 4 units above the bottom, where the slab's face ends at rest.
  button.face().Fill({.bottom = kLip});
  button.SetTinted(button.node().Add<Slab>(color, cornerRadius));
  return button;
}

PushButton& AddBareButton(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  return node.Add<PushButton>(node.AddChild("Face"));
}

PushButton& AddTextButton(Node& parent, std::string name, std::string textCode, ButtonLook look) {
  const Look colors = ColorsOf(look);
  PushButton& button = AddSlabButton(parent, std::move(name), colors.face);
  button.node().SetHeight(kButtonHeight);
  AddLabel(button.face(), "Label", std::move(textCode), type::kHeading.Colored(colors.text))
      .node()
      .Fill({8, 8, 2, 2});
  return button;
}

PushButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Color disc,
                           Color ink) {
  PushButton& button = AddBareButton(parent, std::move(name));
  button.node().Centre({kTouch, kTouch});
  // The node measures 48 units and the visible disc 42, which leaves a margin of 3 all round.
  button.SetTinted(button.face().Centre({kDiscSize, kDiscSize}).Add<Shape>(disc, kRound));
  AddIcon(button.face(), icon, ink, kDiscIconSize);
  return button;
}

PushButton& AddIconButton(Node& header, std::string name, std::string_view icon, Side side) {
  PushButton& button = AddRoundButton(header, std::move(name), icon,
                                      palette::kWhite.WithAlpha(0.2f), palette::kWhite);
  const bool left = side == Side::Left;
  // Replaces the centred place from `AddRoundButton`. The offset changes sign with the side, so
  // that both move inwards by 8.
  button.node().Place(left ? anchor::kLeft : anchor::kRight,
                      {left ? kHeaderButtonInset : -kHeaderButtonInset, 0}, {kTouch, kTouch});
  return button;
}

}  // namespace recollect
