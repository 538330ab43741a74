/*
 * Runs a service's start-up as a small state machine. StartInitialization marks it pending and
 * calls Initialize, whose outcome arrives through InitializationPass or InitializationFail, and a
 * failure can lead back to the start through Retry. The waiting routines only poll the status.
 */
#include "foundation/initializable_system.h"

#include <limits>
#include <typeinfo>

#include "engine/due.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

Routine WaitFor(Ref<const InitializableSystem> system, float start, float maxTime, float interval) {
  // The reference is tested on every turn, since the service may be destroyed during a wait. With
  // a limit of 5 and an interval of 2, the wait ends at about 6.
  while (!(system && system->IsInitialized()) && RealTime() - start < maxTime) {
    co_await RealSeconds(interval);
  }
}

}  // namespace

void InitializableSystem::OnStart() {
  if (_initializeOnStart) StartInitialization();
}

void InitializableSystem::StartInitialization() {
  LogInfo("[{}.StartInitialization]", ClassName());
  // Set before the call, because Initialize may fail at once and a failure counts only while
  // pending.
  _initializationStatus = InitializationStatus::PENDING;
  Initialize();
}

void InitializableSystem::InitializationPass() {
  LogInfo("[{}.Initialize]: PASS", ClassName());
  _initializationStatus = InitializationStatus::PASS;
  OnInitializationPass.Raise();
}

void InitializableSystem::InitializationFail() {
  if (_initializationStatus != InitializationStatus::PENDING) return;
  LogError("[{}.Initialize]: FAIL", ClassName());
  _initializationStatus = InitializationStatus::FAIL;
  OnInitializationFail.Raise();
  // A listener may have destroyed the service just now.
  if (_retryInitializationOnFail && IsAlive()) Retry();
}

void InitializableSystem::Retry() {
  LogInfo("[{}.Initialize]: RETRY", ClassName());
  if (_initializationRetryDelay > 0) {
    CallLater(_initializationRetryDelay, [this] { StartInitialization(); });
  } else if (retrying_) {
    // The retry failed inside its own call; another one now would recurse without end.
    StartRoutine([](InitializableSystem& self) -> Routine {
      // The service is a parameter because captures would die with the temporary lambda.
      co_await NextFrame();
      self.StartInitialization();
    }(*this));
  } else {
    // Tells a failure inside this call to wait for the next frame.
    retrying_ = true;
    StartInitialization();
    retrying_ = false;
  }
}

Routine InitializableSystem::WaitToInitializeOrTimeOut(float realStartTime, float maxTime,
                                                       float waitInterval) const {
  return WaitFor(this, realStartTime, maxTime, waitInterval);
}

Routine InitializableSystem::WaitToInitialize(float waitInterval) const {
  return WaitFor(this, 0, std::numeric_limits<float>::infinity(), waitInterval);
}

std::string InitializableSystem::ClassName() const { return recollect::ClassName(typeid(*this)); }

}  // namespace recollect
