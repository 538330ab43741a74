// The keypad under the bomb: a key for each character, one to erase and one to confirm.
#pragma once

#include <string_view>

#include "theme/pieces.h"

namespace recollect {

class B_Keypad : public Component {
 public:
  /// Makes the keys anew, named "Key_7" and "Key_A"; the plate takes the height that they need.
  void PopulateButtonLayout(std::string_view characters);
  /// A locked keypad is dimmed and takes no press.
  void SetLocked(bool locked);

  Signal<char> KeyPressed;

  Ref<Node> keys_;
  Ref<Node> changingButtons;
  Ref<PushButton> eraseButton;
  Ref<PushButton> confirmButton;
};

/// Along the bottom of its parent.
B_Keypad& AddKeypad(Node& parent);

}  // namespace recollect
