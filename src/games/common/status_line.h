// The line between the header and the board: a countdown dial and one short text, centred together.
#pragma once

#include <string>

#include "games/common/countdown_dial.h"

namespace recollect {

inline constexpr float kStatusLineHeight = 58;

class StatusLine : public Component {
 public:
  /// A prompt, a count or a clock. An empty text hides its pill.
  void Say(std::string text);

  CountdownDial& ShowDial();
  /// Shows the dial with the whole seconds that are left, and ticks when that number changes.
  void PrintShowTime(float remaining, float total) { ShowDial().PrintShowTime(remaining, total); }
  void HideShowTime();

  Ref<CountdownDial> showTime_;
  Ref<Text> text_;

 private:
  void OnCreate() override;
  void FitPill();
};

StatusLine& AddStatusLine(Node& parent);

/// "01:15".
std::string ClockText(int seconds);

}  // namespace recollect
