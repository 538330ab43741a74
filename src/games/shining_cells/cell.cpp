/*
 * Switches a window between its pictures as a round goes on. Deal sets value_ and clears
 * isPressed_. ShowValueToMemorize, Press and ShowIfMissed then go by these flags.
 */
#include "games/shining_cells/cell.h"

namespace recollect {

void SC_Cell::Deal(bool lit) {
  value_ = lit;
  isPressed_ = false;
  missedMark_->Hide();
  TurnOff();
}

void SC_Cell::ShowValueToMemorize() {
  if (value_) SetYellow();
}

void SC_Cell::TurnOff() {
  // A running tween would go on changing the scale, so it is stopped before the scale returns to
  // 1.
  StopAllTweens();
  image_->SetSprite(turnOffSprite).node().SetScale(1);
}

void SC_Cell::Press() {
  // A second press is not refused here; the caller has to test IsPressed first.
  isPressed_ = true;
  if (value_) {
    SetGreen();
  } else {
    SetRed();
  }
}

void SC_Cell::ShowIfMissed() {
  if (!value_ || isPressed_) return;
  SetYellow();
  missedMark_->Show();
}

void SC_Cell::SwitchTo(const Sprite& sprite) {
  Node& window = image_->SetSprite(sprite).node();
  StartTween().Scale(window, 1.1f, 0.08f, Ease::OutQuad).Scale(window, 1, 0.2f);
}

SC_Cell& AddWindowCell(Node& parent, std::string name) {
  PushButton& button = AddBareButton(parent, std::move(name));
  auto& cell = button.node().Add<SC_Cell>();
  cell.button_ = button;
  cell.image_ = AddImage(button.face(), "Window", cell.turnOffSprite);
  cell.missedMark_ =
      AddImage(cell.image_->node(), "MissedMark", Sprite("shining_cells/missed")).node().Hide();
  return cell;
}

}  // namespace recollect
