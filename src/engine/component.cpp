/*
 * Keeps a component's OnEnable and OnDisable calls in step with whether it is enabled on an active
 * node, and starts its routines, tweens and back handlers in the engine's shared systems with the
 * component as their owner. SetEnabled and Create both end in ReportActivity, which calls a hook
 * only when the state differs from the one last reported. Two free functions measure slow motions
 * in screen pixels.
 */
#include "engine/component.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/node.h"

namespace recollect {

double SecondsUntilAPixel(const std::function<float(double seconds)>& pixelsMoved, double longest) {
  constexpr double kFrameSeconds = 1.0 / 60;
  // A motion of 25 pixels a second gives about 0.42, 0.83 and then 1.25 pixels, so the third try
  // returns 0.05 seconds. With an infinite `longest` the loop ends only if the motion does reach a
  // pixel.
  for (int frames = 1;; ++frames) {
    const double seconds = frames * kFrameSeconds;
    if (seconds >= longest || pixelsMoved(seconds) >= 1) return seconds;
  }
}

float PixelsBetween(const Node& node, const Box& from, const Box& to) {
  const Node* parent = node.parent();
  if (!parent) return 0;
  // A point moves by an affine function of where it lies in the box, so the farthest is a corner.
  const Transform toPixels = parent->ToPixels();
  const Vec2 parentSize = parent->Size();
  const Transform before = toPixels * from.TransformIn(parentSize);
  const Transform after = toPixels * to.TransformIn(parentSize);
  const Vec2 halfBefore = from.SizeIn(parentSize) / 2.0f;
  const Vec2 halfAfter = to.SizeIn(parentSize) / 2.0f;
  float farthest = 0;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    farthest =
        std::max(farthest, glm::length(after(corner * halfAfter) - before(corner * halfBefore)));
  }
  return farthest;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ReportActivity();
}

bool Component::IsActive() const { return enabled_ && node_ && node_->IsActiveInTree(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Engine::Current().routines().StopAllOf(*this); }

Tween Component::StartTween() { return Engine::Current().tweens().Start(*this); }

void Component::StopAllTweens() { Engine::Current().tweens().StopAllOf(*this); }

Tween Component::CallLater(float seconds, std::function<void()> function) {
  return StartTween().Wait(seconds).Call(std::move(function));
}

void Component::HandleBackKey(BackLayer layer, std::function<bool()> handler) {
  Engine::Current().input().AddBackHandler(*this, layer, std::move(handler));
}

void Component::Create() {
  if (created_ || !IsAlive()) return;
  created_ = true;
  OnCreate();
  ReportActivity();
}

void Component::ReportActivity() {
  if (!created_ || !IsAlive() || reportedActive_ == IsActive()) return;
  // Flipped before the hooks run, so that a SetEnabled inside one compares with the state being
  // reported and can report the opposite in turn.
  reportedActive_ = !reportedActive_;
  if (!reportedActive_) {
    OnDisable();
    return;
  }
  if (!started_) Engine::Current().stage().toStart_.emplace_back(*this);
  OnEnable();
}

}  // namespace recollect
