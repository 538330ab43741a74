/*
 * Builds a lamp from a dark picture and a lit one, and switches it by the opacity of the lit one
 * alone. A press starts a routine that darkens the lamp after a given time, and a release cuts
 * that routine short.
 */
#include "games/tap_colors/color_button.h"

#include <string>

namespace recollect {
namespace {

/// The glow reaches this share of the lamp beyond each of its sides.
constexpr float kGlow = 0.25f;

}  // namespace

void TC_ColorButtonScript::PointerDown(float lightSeconds) {
  // Without this, the routine of an earlier press would darken the lamp before the new time is up.
  press_.Stop();
  press_ = StartRoutine(TurnOnByPlayer(lightSeconds));
}

void TC_ColorButtonScript::PointerUp() {
  // Once the time is up the lamp is dark already, so a late release changes nothing.
  if (!press_.IsRunning()) return;
  press_.Stop();
  TurnOff();
}

Routine TC_ColorButtonScript::TurnOnByPlayer(float seconds) {
  TurnOn();
  co_await Seconds(seconds);
  TurnOff();
}

TC_ColorButtonScript& AddColorButton(Node& parent, TC_GameColors color) {
  const std::string name(NameOf(color));
  const std::string asset = "tap_colors/" + name;
  PushButton& input = AddBareButton(parent, "Button_" + name);
  // The squares around neighbouring lamps overlap.
  input.SetRound(true);
  auto& button = input.node().Add<TC_ColorButtonScript>();
  button.color_ = color;
  button.clip_ = AudioClip(asset);
  button.input_ = input;

  AddImage(input.face(), "Glass", Sprite(asset + "_dark"));
  button.light_ = AddImage(input.face(), "Light", Sprite(asset + "_lit"));
  button.light_->node().SetAnchors({-kGlow, -kGlow}, {1 + kGlow, 1 + kGlow});
  button.TurnOff();
  return button;
}

}  // namespace recollect
