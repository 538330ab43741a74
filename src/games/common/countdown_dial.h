// A disc with a ring that runs out and the whole seconds that are left.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

inline constexpr float kDialSize = 46;

class CountdownDial : public Component {
 public:
  /// Runs out over that many seconds of game time.
  Routine CountDown(float seconds);
  /// Counts 3, 2, 1, and ticks whenever the number changes.
  void PrintShowTime(float remaining, float total);
  /// Without a sound; says whether the number changed.
  bool Print(float fill, int seconds);

  Ref<Shape> ring_;
  Ref<Text> seconds_;

 private:
  void OnDisable() override { seconds_->Set(""); }
};

/// Centred and `kDialSize` across, with a child "Text".
CountdownDial& AddCountdownDial(Node& parent, std::string name);

}  // namespace recollect
