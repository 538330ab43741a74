// Tweens: a sequence of movements, waits and calls on game time, made by `Component::StartTween`.
//
//     StartTween().Wait(0.2f).Scale(card, 1, 0.3f, Ease::OutBack).Also().Fade(card, 1, 0.2f)
//                 .Call([this] { Arrived(); });
//
// A tween ends with its owner, runs on while its node is inactive, and skips targets that are gone.
#pragma once

#include <functional>
#include <memory>

#include "engine/ease.h"
#include "engine/routine.h"
#include "platform/geometry.h"

namespace recollect {

class Graphic;
class Node;
struct TweenState;

/// A handle: dropping it leaves the tween running. Each step follows the one before and starts from
/// the value that its target has by then.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween Move(Node& node, Vec2 to, float seconds, Ease ease = Ease::InOutQuad) const;
  /// Moves the node's offset, which no layout touches.
  Tween Shift(Node& node, Vec2 to, float seconds, Ease ease = Ease::InOutQuad) const;
  Tween Scale(Node& node, float to, float seconds, Ease ease = Ease::InOutQuad) const;
  Tween Scale(Node& node, Vec2 to, float seconds, Ease ease = Ease::InOutQuad) const;
  Tween Fade(Node& node, float opacity, float seconds, Ease ease = Ease::Linear) const;
  Tween Recolor(Graphic& graphic, Color to, float seconds, Ease ease = Ease::Linear) const;
  Tween Value(float from, float to, float seconds, Ease ease,
              std::function<void(float)> apply) const;
  Tween Wait(float seconds) const;
  Tween Call(std::function<void()> function) const;

  /// Makes the next step start together with the one before it.
  Tween Also() const;
  /// Starts over at the end, until stopped.
  Tween Loop() const;

  bool IsRunning() const;
  /// Leaves everything where it is; calls that were still to come are not made.
  void Stop() const;
  Routine Finished() const;

 private:
  std::weak_ptr<TweenState> state_;
};

}  // namespace recollect
