// The note that bears the code. It slides in over the keypad, and away again.
#pragma once

#include <string_view>

#include "engine/animator.h"
#include "theme/pieces.h"

namespace recollect {

class B_Paper : public Component {
 public:
  void Show(std::string_view code);
  /// Ends once the paper has gone.
  Routine MoveAway();

  Ref<Text> paperLabelText;
  Ref<Animator> panelShowCodeAnimator;
};

/// In the middle of the keypad, and out of sight at first.
B_Paper& AddPaper(Node& keypad);

}  // namespace recollect
