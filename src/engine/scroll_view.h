// A clipped window onto a taller content node, moved by dragging (with inertia and a springy edge)
// or by the wheel. `SetInteractable(false)` holds it still.
#pragma once

#include "engine/node.h"
#include "engine/pointer_target.h"

namespace recollect {

class ScrollView : public PointerTarget {
 public:
  /// `content` is a child of the view's node, docked to its top.
  explicit ScrollView(Node& content) : PointerTarget(Catch::Rect), content_(content) {}

  Node& content() const { return *content_; }

  /// 1 at the top, 0 at the bottom, and beyond them while overscrolled.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Scrolls so that a node of the content is as near the view's centre as it can be.
  void CentreOn(const Node& item);

  /// The player dragged or turned the wheel.
  Signal<> Scrolled;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// While it is held, glides or springs back.
  double SecondsUntilNextStep() const override;

  float Range() const;
  float Scroll() const { return content_->position().y; }
  void SetScroll(float scroll);
  float PointerHeight() const;
  void BeginDrag();
  void Drag();
  void Wheel(float notches);
  void Glide();

  Ref<Node> content_;
  bool dragging_ = false;
  float dragStart_ = 0;  ///< The scroll less the pointer's height when the drag began.
  float lastScroll_ = 0;
  float velocity_ = 0;
};

}  // namespace recollect
