// Makes a node's rectangle catch the pointer. Pictures and texts never do, so a dragged piece
// simply has none. What draws nothing catches nothing, unless it is a control or a cover that is
// meant to: one that nobody listens to keeps the pointer from what lies beneath only while
// something at or below its node is drawn, and a `Cover` makes all that it draws do that.
#pragma once

#include <cstdint>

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
  /// It is a `Cover` whose whole rectangle catches the pointer, drawn or not.
  bool coversWhole() const { return coversWhole_; }

 protected:
  /// For a cover.
  PointerTarget(bool covers, bool coversWhole) : covers_(covers), coversWhole_(coversWhole) {}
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
  bool coversWhole_ = false;
};

/// Whatever is drawn at or below its node hides what lies beneath, and so takes every press over
/// it, however faintly it is drawn: a fade from its first visible frame to its last. The node's own
/// rectangle catches nothing unless it draws something there, so that a curtain catches only where
/// its halves are, and a fade that waits lets what it will cover be pressed until it shows. A
/// control inside it takes the presses that it catches; what the control's children draw beyond
/// its rectangle, such as a long label, is the cover's.
class Cover : public PointerTarget {
 public:
  enum class Reach : std::uint8_t {
    Drawn,
    /// Its rectangle catches from the frame in which it is shown: a fade that shuts out the screen
    /// at once, although its first frame is clear.
    Whole,
  };

  explicit Cover(Reach reach = Reach::Drawn) : PointerTarget(true, reach == Reach::Whole) {}
};

}  // namespace recollect
