// One cell: a window that is dark, lit, or marked as a right or a wrong guess.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

class SC_Cell : public Component {
 public:
  bool IsLit() const { return value_; }
  bool IsPressed() const { return isPressed_; }

  /// Readies the cell for a round: dark, and not yet tapped.
  void Deal(bool lit);
  void ShowValueToMemorize();
  void TurnOff();
  /// Takes the player's tap, and turns green or red.
  void Press();
  /// Lights up again, with a mark, if it was lit and has not been found.
  void ShowIfMissed();

  Ref<PushButton> button_;
  Ref<Image> image_;
  Ref<Node> missedMark_;
  Sprite turnOffSprite{"shining_cells/window_off"};
  Sprite yellowSprite{"shining_cells/window_lit"};
  Sprite greenSprite{"shining_cells/window_right"};
  Sprite redSprite{"shining_cells/window_wrong"};

 private:
  void SetYellow() { SwitchTo(yellowSprite); }
  void SetGreen() { SwitchTo(greenSprite); }
  void SetRed() { SwitchTo(redSprite); }
  void SwitchTo(const Sprite& sprite);

  bool value_ = false;  ///< Lit in this round.
  bool isPressed_ = false;
};

SC_Cell& AddWindowCell(Node& parent, std::string name);

}  // namespace recollect
