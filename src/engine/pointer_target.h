// Makes a node's rectangle catch the pointer. Pictures and texts never do, so a dragged piece
// simply has none; one that nobody listens to keeps the pointer from what lies beneath, and a
// `Cover` makes all that it draws do that.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace recollect {

/// `PointerPixel()` says where the pointer is. Releasing raises `Released`, then `DragEnded` or
/// `Tapped`, and only then `Exited` and the next target's `Entered`.
class PointerTarget : public Component {
 public:
  PointerTarget() = default;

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
  /// It acts on presses, rather than only keeping them out.
  bool IsControl() const;
  /// It is a `Cover`.
  bool covers() const { return covers_; }

 protected:
  /// For a cover.
  explicit PointerTarget(bool covers) : covers_(covers) {}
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
  bool covers_ = false;
};

/// Whatever is drawn at or below its node hides what lies beneath, and so takes every press over
/// it, however faintly it is drawn: a fade from its first visible frame to its last. The node's own
/// rectangle catches nothing unless it draws something there, so that a curtain catches only where
/// its halves are. A control inside it still takes its own presses.
class Cover : public PointerTarget {
 public:
  Cover() : PointerTarget(true) {}
};

}  // namespace recollect
