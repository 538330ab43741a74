// Routes the pointer to the topmost thing that it hits, and the back key to the first that wants
// it.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "platform/geometry.h"

namespace recollect {

class DrawOrder;
class PointerTarget;
struct HostEvent;

class Input {
 public:
  explicit Input(DrawOrder& drawOrder) : drawOrder_(drawOrder) {}

  Vec2 pointer() const { return pointer_; }

  /// How many pixels a press must move to become a drag.
  int dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(int pixels) { dragThreshold_ = pixels; }
  /// Whether a second finger may take over from the first. When off it is ignored.
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }

  /// Ends a press or drag under way; its target hears `Cancelled` and nothing more of it.
  void CancelPress();

  void AddBackHandler(Component& owner, BackLayer layer, std::function<bool()> handler);

 private:
  friend class Engine;
  struct BackHandler {
    Ref<Component> owner;
    BackLayer layer;
    std::function<bool()> act;
  };

  void Handle(const HostEvent& event);
  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up(Vec2 pixel);
  void Wheel(Vec2 pixel, float notches);
  void Back();
  void CancelIfTargetLeft();
  void BeginDrag();
  void Hover(PointerTarget* target);

  DrawOrder& drawOrder_;
  Vec2 pointer_{0, 0};
  Vec2 pressedAt_{0, 0};
  Ref<PointerTarget> pressed_;
  /// The target under the pointer, then the targets around it.
  std::vector<Ref<PointerTarget>> hovered_;
  std::vector<BackHandler> backHandlers_;
  int dragThreshold_ = 8;
  bool dragging_ = false;
  bool multiTouch_ = false;
};

}  // namespace recollect
