// Routines: work that takes several frames, written top to bottom as a coroutine.
//
//     Routine Door::Swing() {
//       co_await Seconds(0.5f);
//       co_await Creak();  // another routine
//     }
//
// `Component::StartRoutine` runs one. Take parameters by value, and never make a capturing lambda
// a coroutine: both would be gone after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace recollect {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    Handle caller;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it as a part of the caller, with which it also stops.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const {}

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind : std::uint8_t { GameTime, RealTime, EndOfFrame };

  Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 private:
  Kind kind_;
  float seconds_;
};

/// Game time, which stands still while the app is paused. Always lets at least one frame pass.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// After the layout and before the drawing.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// Tests at once and then in every frame.
Routine Until(std::function<bool()> condition);

/// A routine that was started. The handle does not keep it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;
  Routine Finished() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

}  // namespace recollect
