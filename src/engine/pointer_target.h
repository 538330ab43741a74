// Makes a node's rectangle catch the pointer. Pictures and texts never do, so a dragged piece
// simply has none. Each target says when it is made how it catches: see `Catch`.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/signal.h"

namespace recollect {

/// How a target catches the pointer. A press goes to the topmost thing that catches it.
enum class Catch : std::uint8_t {
  /// Its rectangle, while something at or below its node is drawn: a header or a panel keeps the
  /// pointer from what lies beneath only while it can be seen, so a fade that has not begun lets
  /// the header's way back be pressed.
  WhileDrawn,
  /// Its whole rectangle, drawn or not: a control.
  Rect,
  /// A cover: whatever is drawn at or below its node hides what lies beneath, and so takes every
  /// press over it, however faintly it is drawn, from a fade's first visible frame to its last.
  /// Its own rectangle catches only where it draws, so a curtain catches only where its halves
  /// are. A target inside it takes what it catches itself; what a target's children draw beyond
  /// its rectangle, such as a long label, is the cover's.
  Drawn,
  /// A cover whose whole rectangle also catches, from the frame in which it is shown: a fade that
  /// shuts out the screen at once, although its first frame is clear.
  Whole,
};

/// `PointerPixel()` says where the pointer is. Releasing raises `Released`, then `DragEnded` or
/// `Tapped`, and only then `Exited` and the next target's `Entered`.
class PointerTarget : public Component {
 public:
  explicit PointerTarget(Catch catches) : catches_(catches) {}

  Signal<> Pressed;
  /// Goes to what was pressed, wherever the pointer is by then.
  Signal<> Released;
  /// Pressed and released here without a drag.
  Signal<> Tapped;
  /// These two also reach the targets of the hit node's ancestors.
  Signal<> Entered;
  Signal<> Exited;
  /// A drag goes to the pressed target if it listens to this, else to the nearest one around it.
  Signal<> DragBegan;
  Signal<> Dragged;
  Signal<> DragEnded;
  /// The press or drag is over without a release: focus was lost, the node was hidden, or the drag
  /// went to a scroll view.
  Signal<> Cancelled;
  /// Notches, positive down the list. Goes to the nearest target that listens.
  Signal<float> Wheeled;

  /// A target that is not interactable still catches the pointer but raises no press or drag.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  /// A round target catches the pointer only within the oval that fills its rectangle.
  bool round() const { return round_; }
  void SetRound(bool round) { round_ = round; }
  bool IsPressed() const { return pressed_; }
  bool IsHovered() const { return hovered_; }
  /// It acts on presses, rather than only keeping them out. What it catches does not depend on it.
  bool IsControl() const;
  Catch catches() const { return catches_; }
  /// What is drawn at or below it is its own.
  bool covers() const { return catches_ == Catch::Drawn || catches_ == Catch::Whole; }

 protected:
  /// Pressed, hovered or interactable has changed.
  virtual void OnStateChanged() {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Input;
  void SetState(bool PointerTarget::*flag, bool value);

  bool interactable_ = true;
  bool round_ = false;
  bool pressed_ = false;
  bool hovered_ = false;
  const Catch catches_;
};

}  // namespace recollect
