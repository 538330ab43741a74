/*
 * Builds the wheel and switches its lamps. AddColorPanel chooses the picture and the seating by
 * the number of colours, and SeatLamps fills `buttons_`, through which the lamps are lit by
 * colour, all together or in turn. The panel keeps no record of what is lit: a lamp turned on here
 * stays on until something darkens it.
 */
#include "games/tap_colors/panel.h"

#include <algorithm>
#include <array>

#include "engine/animator.h"
#include "engine/log.h"

namespace recollect {
namespace {

// Lengths are those of the wheels' drawings; the panel is scaled as a whole.
constexpr Vec2 kWheelSize{300, 300};
constexpr float kLargestScale = 2;
constexpr float kHubSize = 58;
constexpr float kHubFaceSize = 51;
constexpr float kRimWidth = 12;
constexpr Vec2 kStandSize{260, 270};
constexpr Color kAlarm = Rgb(0xFF3B47);

struct Seating {
  std::size_t lamps;
  float radius;  ///< From the hub to the middle of a lamp.
  float lampSize;
};

constexpr auto kSeatings = std::to_array<Seating>({{4, 85, 100}, {6, 93, 84}, {8, 100, 70}});

void SeatLamps(TC_GamePanel& panel, const std::vector<TC_GameColors>& colors) {
  // The row is used without a check, so each number of colours that ColorsOf can return (4, 6 or
  // 8) must have one. A new size of wheel needs its own row.
  const Seating& seating = *std::find_if(kSeatings.begin(), kSeatings.end(), [&](const auto& row) {
    return row.lamps == colors.size();
  });
  const float step = 360.0f / static_cast<float>(colors.size());
  // Half a step keeps the top of the wheel between two lamps. Four colours give a step of 90, so
  // the lamps sit at 45, -45, -135 and -225 degrees; falling angles go clockwise.
  float degrees = step / 2;
  for (const TC_GameColors color : colors) {
    TC_ColorButtonScript& button = AddColorButton(panel.node(), color);
    button.node().Centre(Vec2(seating.lampSize), Rotation(degrees)({0, seating.radius}));
    panel.buttons_.emplace_back(button);
    degrees -= step;
  }
}

Node& AddErrorLight(Node& wheel) {
  Node& light = wheel.AddChild("ErrorLight").Hide();
  AddShape(light, "Rim", kAlarm, kRound).SetOutline(kRimWidth);
  AddMark(light, false, kHubSize + 2);
  light.Add<Animator>().AddDefaultClip("Alarm").Curve("WrongMark", Property::Scale,
                                                      {{0, 0.4f}, {0.3f, 1, Ease::OutBack}});
  return light;
}

}  // namespace

TC_ColorButtonScript& TC_GamePanel::ButtonOf(TC_GameColors color) const {
  // A wheel of four has no Cyan, for example, and asking for it ends in the fatal error below.
  for (const auto& button : buttons_) {
    if (button->color_ == color) return *button;
  }
  Fatal("the panel has no lamp of that colour");
}

TC_ColorButtonScript& TC_GamePanel::TurnOn(TC_GameColors color) {
  TC_ColorButtonScript& button = ButtonOf(color);
  button.TurnOn();
  return button;
}

void TC_GamePanel::TurnAllOn() {
  for (const auto& button : buttons_) button->TurnOn();
}

void TC_GamePanel::TurnAllOff() {
  for (const auto& button : buttons_) button->TurnOff();
}

void TC_GamePanel::Discoteque(float secondsPerLight) {
  StartRoutine(TurnOnRandomDiscoLight(secondsPerLight));
}

Routine TC_GamePanel::TurnOnRandomDiscoLight(float secondsPerLight) {
  // The order is fixed: four lamps give 0, 1, 2, 3, 0 and so on, each dark before the next is lit.
  // The loop has no end of its own, and the remainder needs at least one lamp.
  for (std::size_t i = 0;; i = (i + 1) % buttons_.size()) {
    buttons_[i]->TurnOn();
    co_await Seconds(secondsPerLight);
    buttons_[i]->TurnOff();
  }
}

TC_GamePanel& AddColorPanel(Node& parent, TC_PanelModes panelMode) {
  const std::vector<TC_GameColors> colors = ColorsOf(panelMode);
  Node& wheel = parent.AddChild("GamePanel").Centre(kWheelSize);
  wheel.Add<ScaleToFit>(kLargestScale);
  auto& panel = wheel.Add<TC_GamePanel>();

  // The centre lies half the stand's height, 135, below the middle of the wheel, so the stand's
  // top edge meets the hub.
  AddImage(wheel, "Stand", Sprite("tap_colors/stand"), ImageFit::Stretch)
      .node()
      .Centre(kStandSize, {0, -kStandSize.y / 2});
  AddImage(wheel, "Wheel", Sprite("tap_colors/wheel_" + std::to_string(colors.size())));
  SeatLamps(panel, colors);
  AddImage(wheel, "Hub", Sprite("tap_colors/hub")).node().Centre(Vec2(kHubSize));
  panel.TimeBar = AddCountdownDial(wheel, "TimeBar");
  panel.TimeBar->node().SetScale(kHubFaceSize / kDialSize).Hide();
  panel.ErrorLight = AddErrorLight(wheel);
  return panel;
}

}  // namespace recollect
