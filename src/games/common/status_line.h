// The line between the header and the board: a countdown dial and one short text, centred together.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

inline constexpr float kStatusLineHeight = 58;

class StatusLine : public Component {
 public:
  /// A prompt, a count or a clock. An empty text hides its pill.
  void Say(std::string text);

  /// Shows the dial with the whole seconds that are left, and ticks when that number changes.
  void PrintShowTime(float remaining, float total);
  void HideShowTime();

  Ref<Node> showTime_;
  Ref<Shape> dial_;
  Ref<Text> seconds_;
  Ref<Text> text_;

 private:
  void OnCreate() override;
  void FitPill();
};

StatusLine& AddStatusLine(Node& parent);

}  // namespace recollect
