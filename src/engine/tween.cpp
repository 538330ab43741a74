/*
 * Plays timelines of steps that change values over game time. A Tween is a weak handle whose calls
 * append steps to a TweenState, and do nothing once that state is gone. TweenRunner owns the
 * states, advances them once per call and drops those that are over or have lost their owner. Its
 * NextDue tells how long the frame loop can wait before a tween has work.
 */
#include "engine/tween.h"

#include <algorithm>
#include <deque>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tween_runner.h"

namespace recollect {

// One timeline: time is the position on it and length the end of its latest step.
struct TweenState {
  /// Is given the eased share of the way.
  using Apply = std::function<void(float)>;

  struct Step {
    float start = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    /// Called when the step begins, so that it starts from the values of that moment.
    std::function<Apply()> begin;
    // Null until the step begins, and again when a loop starts over.
    Apply apply;
    bool done = false;
    bool moves = true;  ///< False for a wait, which has nothing to do until it is over.
  };

  Ref<Component> owner;
  std::uint64_t startFrame = 0;
  std::deque<Step> steps;  ///< A deque, since a step that is running may add another.
  float time = 0;
  float length = 0;
  bool joinsNext = false;
  bool loops = false;
  bool over = false;

  bool IsLive() const { return !over && owner; }

  // Added to time in comparisons, so that rounding in the summed frame times does not push a step
  // into the next frame.
  static constexpr float kTolerance = 1e-5f;

  void Append(float seconds, Ease ease, std::function<Apply()> begin, bool moves = true) {
    // A step starts at the present end, or with the step added last after Also. Moving for 0.3
    // with a fade of 0.5 joined to it, then waiting 1, gives starts of 0, 0 and 0.5 and a length
    // of 1.5.
    const float start =
        std::exchange(joinsNext, false) && !steps.empty() ? steps.back().start : length;
    steps.push_back({start, seconds, ease, std::move(begin), nullptr, false, moves});
    length = std::max(length, start + seconds);
  }

  /// Says whether it did anything but wait.
  bool Advance(float seconds) {
    bool acted = false;
    time += seconds;
    // Size and liveness are read anew each turn, because a step's function may append steps or
    // stop the tween.
    for (std::size_t i = 0; i < steps.size() && IsLive(); ++i) {
      Step& step = steps[i];
      if (step.done || time + kTolerance < step.start) continue;
      if (!step.apply) step.apply = step.begin();
      step.done = time + kTolerance >= step.start + step.seconds;
      // A finished step gets exactly 1, not an eased value near it. A step of zero seconds is done
      // as soon as it begins, so the division never sees zero.
      step.apply(step.done ? 1 : Eased(step.ease, (time - step.start) / step.seconds));
      acted |= step.moves || step.done;
    }
    if (time + kTolerance < length) return acted;
    if (!loops) over = true;
    // A loop carries over the time past its end: at 1.25 on a length of 1 it goes on from 0.25.
    time = std::clamp(time - length, 0.0f, length);
    for (Step& step : steps) {
      step.done = false;
      // Makes the step call begin again in the next round, so a change starts from the value that
      // its target has by then.
      step.apply = nullptr;
    }
    return true;
  }

  /// Seconds of game time until the next step begins, moves or ends.
  float SecondsUntilDue() const {
    if (time + kTolerance >= length) return 0;
    float soonest = length - time;
    for (const Step& step : steps) {
      if (step.done) continue;
      const bool begun = time + kTolerance >= step.start;
      if (begun && step.moves) return 0;
      soonest = std::min(soonest, (begun ? step.start + step.seconds : step.start) - time);
    }
    // Advance accepts a step that much early, so the wait is shortened by the same amount.
    return std::max(soonest - kTolerance, 0.0f);
  }
};

namespace {

/// Appends a step that takes one value of a target from wherever it then is to `to`.
template <class Target, class Value, class Get, class Set>
void AppendChange(const std::weak_ptr<TweenState>& tween, Target& target, Get get, Set set,
                  Value to, float seconds, Ease ease) {
  const auto state = tween.lock();
  if (!state) return;
  state->Append(seconds, ease, [=, ref = Ref<Target>(target)]() -> TweenState::Apply {
    // The target may go before the owner does. Then the step changes nothing, but its time still
    // passes and later steps keep their places.
    return [=, from = ref ? std::invoke(get, *ref) : to](float t) {
      if (ref) std::invoke(set, *ref, Lerp(from, to, t));
    };
  });
}

}  // namespace

Tween Tween::Move(Node& node, Vec2 to, float seconds, Ease ease) const {
  AppendChange(state_, node, &Node::position, &Node::SetPosition, to, seconds, ease);
  return *this;
}

Tween Tween::Shift(Node& node, Vec2 to, float seconds, Ease ease) const {
  const auto get = [](const Node& target) { return target.box().offset; };
  AppendChange(state_, node, get, &Node::SetOffset, to, seconds, ease);
  return *this;
}

Tween Tween::Scale(Node& node, float to, float seconds, Ease ease) const {
  return Scale(node, Vec2{to, to}, seconds, ease);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds, Ease ease) const {
  const auto get = [](const Node& target) { return target.box().scale; };
  const auto set = [](Node& target, Vec2 scale) { target.SetScale(scale); };
  AppendChange(state_, node, get, set, to, seconds, ease);
  return *this;
}

Tween Tween::Fade(Node& node, float opacity, float seconds, Ease ease) const {
  AppendChange(state_, node, &Node::opacity, &Node::SetOpacity, opacity, seconds, ease);
  return *this;
}

Tween Tween::Recolor(Graphic& graphic, Color to, float seconds, Ease ease) const {
  AppendChange(state_, graphic, &Graphic::color, &Graphic::SetColor, to, seconds, ease);
  return *this;
}

Tween Tween::Value(float from, float to, float seconds, Ease ease,
                   std::function<void(float)> apply) const {
  if (const auto state = state_.lock()) {
    TweenState::Apply step = [=, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); };
    // Both ends are fixed here, so begin has nothing to read and hands out the same function in
    // every round.
    state->Append(seconds, ease, [step = std::move(step)] { return step; });
  }
  return *this;
}

Tween Tween::Wait(float seconds) const {
  if (const auto state = state_.lock()) {
    // Not a moving step, so Advance reports no action for it until it ends and SecondsUntilDue can
    // return the time left.
    state->Append(
        seconds, Ease::Linear, [] { return [](float) {}; }, false);
  }
  return *this;
}

// A step without length: its function runs once when the timeline gets there, and once in each
// round of a loop.
Tween Tween::Call(std::function<void()> function) const {
  return Value(0, 1, 0, Ease::Linear, [function = std::move(function)](float) { function(); });
}

Tween Tween::Also() const {
  if (const auto state = state_.lock()) state->joinsNext = true;
  return *this;
}

Tween Tween::Loop() const {
  if (const auto state = state_.lock()) state->loops = true;
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsLive();
}

// Values stay where the last step left them, and the runner removes the state in its next Advance.
void Tween::Stop() const {
  if (const auto state = state_.lock()) state->over = true;
}

// Also ends when the tween was stopped or its owner is gone.
Routine Tween::Finished() const {
  return Until([tween = *this] { return !tween.IsRunning(); });
}

Tween TweenRunner::Start(Component& owner) {
  auto& state = tweens_.emplace_back(std::make_shared<TweenState>());
  state->owner = owner;
  state->startFrame = Engine::Current().frame();
  return Tween(state);
}

void TweenRunner::StopAllOf(const Component& owner) {
  for (const auto& tween : tweens_) {
    // Only marked, not erased, since a running step may call this while Advance walks the list.
    if (tween->owner == &owner) tween->over = true;
  }
}

bool TweenRunner::Advance() {
  const Engine& engine = Engine::Current();
  bool acted = false;
  // The count is taken first, so tweens started by a step wait for the next call. The list may
  // grow and move meanwhile, but each state stays at its own address.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    // The time that this frame covers had passed before a tween that it started began.
    if (tween.IsLive()) {
      acted |= tween.Advance(tween.startFrame == engine.frame() ? 0 : engine.deltaTime());
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsLive(); });
  return acted;
}

Due TweenRunner::NextDue() const {
  const std::uint64_t frame = Engine::Current().frame();
  Due soonest;
  for (const auto& tween : tweens_) {
    if (!tween->IsLive()) continue;
    // One started after this frame's tweens moved has not taken its first step.
    const double left = tween->startFrame == frame ? 0 : tween->SecondsUntilDue();
    if (left < soonest.seconds) soonest = {left, Due::Kind::Tween, tween->owner};
    if (left == 0) break;
  }
  return soonest;
}

}  // namespace recollect
