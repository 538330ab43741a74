/*
 * Builds and drives a dial whose ring empties while a number counts the seconds. `CountDown`
 * repaints it in each frame through `PrintShowTime`, which adds a tick to the silent `Print`. The
 * number on show doubles as the memory of the last one printed, so whatever clears the text makes
 * the next print count as a change.
 */
#include "games/common/countdown_dial.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

constexpr float kDialRing = 5;
/// Of white around the ring, which would be lost against dark scenery.
constexpr float kDialRim = 2;

}  // namespace

Routine CountdownDial::CountDown(float seconds) {
  const float end = GameTime() + seconds;
  while (GameTime() < end) {
    PrintShowTime(end - GameTime(), seconds);
    co_await NextFrame();
  }
}

void CountdownDial::PrintShowTime(float remaining, float total) {
  // Adding one keeps the last second at 1 instead of 0, and the cap stops the start from showing
  // too much. For a total of 3, 3.0 left would give 4 but is capped to 3, 2.4 gives 3 and 0.2
  // gives 1.
  const int seconds = std::min(static_cast<int>(remaining) + 1, static_cast<int>(std::ceil(total)));
  if (Print(remaining / total, seconds)) {
    AudioManager::Instance->PlaySound(GameManager::Instance->timeClickClip_, 1);
  }
}

bool CountdownDial::Print(float fill, int seconds) {
  ring_->SetFillAmount(fill);
  if (std::to_string(seconds) == seconds_->text()) return false;
  seconds_->Set(std::to_string(seconds));
  return true;
}

CountdownDial& AddCountdownDial(Node& parent, std::string name) {
  Node& disc = AddShape(parent, std::move(name), palette::kWhite, kRound).node();
  auto& dial = disc.Centre({kDialSize, kDialSize}).Add<CountdownDial>();
  Node& face = disc.AddChild("Face").Fill(Insets::All(kDialRim));
  AddShape(face, "Track", palette::kMainSoft, kRound).SetOutline(kDialRing);
  dial.ring_ = AddShape(face, "Dial", palette::kMain, kRound).SetOutline(kDialRing);
  dial.ring_->SetFillMode(FillMode::Radial);
  dial.seconds_ = AddText(disc, "Text", type::kHeading);
  return dial;
}

}  // namespace recollect
