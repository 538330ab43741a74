/*
 * Turns host events into signals on pointer targets. A press lives in pressed_ from Down to Up or
 * CancelPress, and Move may turn it into a drag, perhaps handing it to a surrounding target.
 * Signal handlers can destroy targets, so references are tested again after a state change or
 * signal before they are used further.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_order.h"
#include "engine/node.h"
#include "engine/pointer_target.h"
#include "platform/host.h"

namespace recollect {
namespace {

using Targets = std::vector<Ref<PointerTarget>>;

/// The target and those of its ancestors, innermost first.
Targets WithSurrounding(PointerTarget* target) {
  Targets targets;
  for (Node* node = target ? &target->node() : nullptr; node; node = node->parent()) {
    auto* found = node->Get<PointerTarget>();
    if (found && found->IsActive()) targets.emplace_back(found);
  }
  return targets;
}

// Finds the innermost target that is interactable and has a subscriber, so a drag that starts on a
// button can go to the list around it.
template <class... Args>
PointerTarget* NearestListening(PointerTarget* target, Signal<Args...> PointerTarget::*signal) {
  for (const auto& candidate : WithSurrounding(target)) {
    if (candidate->interactable() && (*candidate.*signal).HasSubscribers()) return candidate.Get();
  }
  return nullptr;
}

bool Holds(const Targets& targets, const Ref<PointerTarget>& target) {
  return std::find(targets.begin(), targets.end(), target) != targets.end();
}

}  // namespace

void Input::Handle(const HostEvent& event) {
  CancelIfTargetLeft();
  switch (event.kind) {
    case HostEvent::Kind::PointerDown: Down(event.pixel); break;
    case HostEvent::Kind::PointerMove: Move(event.pixel); break;
    case HostEvent::Kind::PointerUp: Up(event.pixel); break;
    case HostEvent::Kind::PointerGone: Hover(nullptr); break;
    case HostEvent::Kind::Wheel: Wheel(event.pixel, event.notches); break;
    case HostEvent::Kind::Back: Back(); break;
    default: break;
  }
}

void Input::Down(Vec2 pixel) {
  if (pressed_ && !multiTouch_) return;
  CancelPress();
  Move(pixel);
  pressed_ = drawOrder_.HitTest(pixel);
  pressedAt_ = pixel;
  // A target that isn't interactable stays in pressed_ without hearing of it, since a drag from
  // there may still belong to an ancestor.
  if (!pressed_ || !pressed_->interactable()) return;
  pressed_->SetState(&PointerTarget::pressed_, true);
  if (pressed_) pressed_->Pressed.Raise();
}

void Input::Move(Vec2 pixel) {
  const bool moved = std::exchange(pointer_, pixel) != pixel;
  const Vec2 way = pixel - pressedAt_;
  // With the threshold at 8, a way of (6, 6) is 8.49 pixels and starts a drag, while (5, 6) is
  // 7.81 and doesn't. If nobody listens for drags, the press goes on and can still end as a tap.
  if (moved && pressed_ && !dragging_ &&
      std::hypot(way.x, way.y) >= static_cast<float>(dragThreshold_)) {
    BeginDrag();
  }
  Hover(drawOrder_.HitTest(pixel));
  if (moved && pressed_ && dragging_) pressed_->Dragged.Raise();
}

void Input::BeginDrag() {
  const Ref<PointerTarget> dragged = NearestListening(pressed_.Get(), &PointerTarget::DragBegan);
  if (!dragged) return;
  // When an ancestor takes the drag, the pressed target hears Cancelled and can no longer be
  // tapped. That handler may destroy the ancestor, hence the second test.
  if (dragged != pressed_) CancelPress();
  if (!dragged) return;
  pressed_ = dragged;
  dragging_ = true;
  dragged->DragBegan.Raise();
}

void Input::Up(Vec2 pixel) {
  Move(pixel);
  // The press is cleared before any signal, so a handler that calls CancelPress finds nothing left
  // to cancel.
  const Ref<PointerTarget> target = std::exchange(pressed_, nullptr);
  const bool dragged = std::exchange(dragging_, false);
  if (!target) return;
  const bool wasPressed = target->IsPressed();
  const bool stillOver = drawOrder_.HitTest(pixel) == target.Get();
  target->SetState(&PointerTarget::pressed_, false);
  if (target && wasPressed) target->Released.Raise();
  if (target && dragged) target->DragEnded.Raise();
  if (target && !dragged && wasPressed && stillOver && target->interactable())
    target->Tapped.Raise();
  // The handlers may have changed what lies under the pointer.
  Hover(drawOrder_.HitTest(pixel));
}

void Input::CancelPress() {
  const Ref<PointerTarget> target = std::exchange(pressed_, nullptr);
  const bool dragged = std::exchange(dragging_, false);
  if (!target || (!dragged && !target->IsPressed())) return;
  target->SetState(&PointerTarget::pressed_, false);
  if (target) target->Cancelled.Raise();
}

void Input::CancelIfTargetLeft() {
  if (pressed_ && !pressed_->IsActive()) CancelPress();
}

void Input::Wheel(Vec2 pixel, float notches) {
  PointerTarget* target = NearestListening(drawOrder_.HitTest(pixel), &PointerTarget::Wheeled);
  if (target) target->Wheeled.Raise(notches);
}

// Compares whole chains: moving between two buttons of one panel exits the first and enters the
// second, while the panel hears nothing.
void Input::Hover(PointerTarget* target) {
  const Targets now = WithSurrounding(target);
  const Targets before = std::exchange(hovered_, now);
  for (const auto& left : before) {
    if (!left || Holds(now, left)) continue;
    left->SetState(&PointerTarget::hovered_, false);
    if (left) left->Exited.Raise();
  }
  for (const auto& entered : now) {
    if (!entered || entered->IsHovered()) continue;
    entered->SetState(&PointerTarget::hovered_, true);
    if (entered) entered->Entered.Raise();
  }
}

void Input::AddBackHandler(Component& owner, BackLayer layer, std::function<bool()> handler) {
  std::erase_if(backHandlers_, [](const BackHandler& other) { return !other.owner; });
  // Keeps layers in ascending order, with the newest first within a layer: into layers 1, 2, 2 a
  // new 2 goes second.
  const auto place =
      std::find_if(backHandlers_.begin(), backHandlers_.end(),
                   [layer](const BackHandler& other) { return other.layer >= layer; });
  backHandlers_.insert(place, {owner, layer, std::move(handler)});
}

void Input::Back() {
  // Works on a copy, because a handler may add others and so move the vector's elements.
  const auto snapshot = backHandlers_;
  for (const BackHandler& handler : snapshot) {
    if (handler.owner && handler.owner->IsActive() && handler.act()) return;
  }
}

}  // namespace recollect
