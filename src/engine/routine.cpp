/*
 * Runs coroutines as tasks that live across frames. Start resumes a new routine at once, up to its
 * first wait; later ResumeDue steps those whose wait is over, then drops the finished ones. A task
 * holds the root coroutine and the innermost handle, which is the one to resume: awaiting a
 * routine moves that handle inwards, and finishing moves it back to the caller. A Wait deep in
 * such a chain reaches the task through its promise and records there when to wake.
 */
#include "engine/routine.h"

#include <limits>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/routine_runner.h"
#include "platform/clock.h"

namespace recollect {

/// One started routine, together with the routines that it is awaiting.
struct RoutineTask {
  Ref<Component> owner;
  Routine root;
  Routine::Handle innermost;
  Wait::Kind waitKind = Wait::Kind::GameTime;
  double wakeAt = 0;
  std::uint64_t waitingSinceFrame = 0;
  bool waiting = false;
  bool over = false;
};

namespace {

/// Sums of frame times fall short of round figures by about this much.
constexpr double kTimeTolerance = 1e-5;

double Now(Wait::Kind kind) {
  const Engine& engine = Engine::Current();
  return kind == Wait::Kind::RealTime ? engine.host().clock().RealSeconds() : engine.gameTime();
}

bool IsLive(const RoutineTask& task) { return !task.over && task.owner; }

bool IsDue(const RoutineTask& task, bool endOfFrame) {
  if (!task.waiting || (task.waitKind == Wait::Kind::EndOfFrame) != endOfFrame) return false;
  // The frame test makes even a wait of 0 seconds last into a later frame. A wait until 2.5 is
  // already due at 2.499995, since the tolerance lifts that to 2.500005.
  return endOfFrame || (Engine::Current().frame() > task.waitingSinceFrame &&
                        Now(task.waitKind) + kTimeTolerance >= task.wakeAt);
}

/// Every step into or out of an awaited routine comes back here, so a stop takes effect at once.
void RunToNextWait(RoutineTask& task) {
  task.waiting = false;
  while (IsLive(task) && !task.waiting) {
    const Routine::Handle running = task.innermost;
    running.resume();
    if (!running.done()) continue;
    // The caller is null for the root, which ends the task. Otherwise the loop resumes the caller,
    // whose await then completes.
    task.innermost = running.promise().caller;
    if (!task.innermost) task.over = true;
  }
}

}  // namespace

void Routine::promise_type::unhandled_exception() { std::terminate(); }

void Routine::await_suspend(Handle caller) const {
  // The task is handed inwards before the awaited routine first runs, because its own waits look
  // it up there. The caller stays suspended meanwhile.
  handle_.promise().task = caller.promise().task;
  handle_.promise().caller = caller;
  caller.promise().task->innermost = handle_;
}

void Wait::await_suspend(Routine::Handle routine) const {
  RoutineTask& task = *routine.promise().task;
  task.waiting = true;
  task.waitKind = kind_;
  task.wakeAt = Now(kind_) + seconds_;
  task.waitingSinceFrame = Engine::Current().frame();
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && IsLive(*task);
}

void RoutineHandle::Stop() const {
  // Only marks the task. Its coroutine frames stay until ResumeDue sweeps, so a routine can stop
  // itself without destroying the frame it runs in.
  if (const auto task = task_.lock()) task->over = true;
}

Routine RoutineHandle::Finished() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.IsAlive() || !owner.node().IsActiveInTree()) return {};
  // Taken before the move below, which leaves `routine` empty.
  const Routine::Handle handle = routine.handle_;
  const auto task = std::make_shared<RoutineTask>(RoutineTask{owner, std::move(routine), handle});
  // Has to precede the first resume: Wait::await_suspend follows this pointer.
  handle.promise().task = task.get();
  tasks_.push_back(task);
  RunToNextWait(*task);
  return RoutineHandle(task);
}

void RoutineRunner::StopAllOf(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner == &owner) task->over = true;
  }
}

bool RoutineRunner::ResumeDue(bool endOfFrame) {
  bool resumed = false;
  // By index, and only those already there: a routine may start others.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // Tasks are allocated one by one, so this reference outlasts a growth of the vector.
    RoutineTask& task = *tasks_[i];
    if (!IsLive(task) || !IsDue(task, endOfFrame)) continue;
    RunToNextWait(task);
    resumed = true;
  }
  std::erase_if(tasks_, [](const auto& task) { return !IsLive(*task); });
  return resumed;
}

Due RoutineRunner::NextDue() const {
  const Engine& engine = Engine::Current();
  double soonest = std::numeric_limits<double>::infinity();
  const RoutineTask* first = nullptr;
  for (const auto& task : tasks_) {
    if (!IsLive(*task) || !task->waiting) continue;
    // One for the frame's end is over in the next frame.
    if (task->waitKind == Wait::Kind::EndOfFrame) return {0, Due::Kind::Routine, task->owner};
    const bool real = task->waitKind == Wait::Kind::RealTime;
    const double now = real ? engine.frameRealTime() : engine.gameTime();
    const double left = task->wakeAt - kTimeTolerance - now;
    if (left < soonest) {
      soonest = left;
      first = task.get();
    }
  }
  if (!first) return {};
  // An overdue wait has a negative remainder, reported as 0.
  return {std::max(soonest, 0.0), Due::Kind::Routine, first->owner};
}

}  // namespace recollect
