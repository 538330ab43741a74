// One lamp of the wheel. Each colour has a shape and a tone of its own, so that the game can be
// played without telling colours apart.
#pragma once

#include "engine/audio_source.h"
#include "games/tap_colors/rules.h"
#include "theme/pieces.h"

namespace recollect {

class TC_ColorButtonScript : public Component {
 public:
  void TurnOn() { light_->SetAlpha(1); }
  void TurnOff() { light_->SetAlpha(0); }
  /// Lights the lamp until the finger lifts, and for that long at most.
  void PointerDown(float lightSeconds);
  void PointerUp();

  TC_GameColors color_ = TC_GameColors::Yellow;
  AudioClip clip_;
  Ref<Image> light_;
  Ref<PointerTarget> input_;

 private:
  Routine TurnOnByPlayer(float seconds);

  RoutineHandle press_;
};

/// Dark, and named after its colour: "Button_yellow".
TC_ColorButtonScript& AddColorButton(Node& parent, TC_GameColors color);

}  // namespace recollect
