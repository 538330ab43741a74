/*
 * Watches a set of systems and raises one signal when all have passed, another when all have
 * failed or none has passed by the deadline. Each report triggers a fresh count of the statuses,
 * so no tally is kept. A mix of passes and failures raises neither signal.
 */
#include "foundation/network_initialization_checker.h"

#include <algorithm>

#include "engine/log.h"

namespace recollect {

void NetworkInitializationChecker::OnCreate() {
  LogInfo("[NetworkInitializationChecker] Created");
  Singleton::OnCreate();
  for (const auto& system : networkSystems) {
    system->OnInitializationPass.Subscribe(*this, [this] { SystemPassed(); });
    system->OnInitializationFail.Subscribe(*this, [this] { SystemFailed(); });
  }
  deadline_ = StartRoutine(FailAtDeadline());
}

void NetworkInitializationChecker::SystemPassed() {
  // A system must set its status before it raises its signal, or the last report would not be
  // counted.
  if (CountOf(InitializationStatus::PASS) != networkSystems.size()) return;
  LogInfo("[NetworkInitializationChecker] All systems pass initialization!");
  OnSystemsInitialized.Raise();
  StopListeningTo(&InitializableSystem::OnInitializationPass);
  // Without this the routine would go on waiting after the outcome is known.
  deadline_.Stop();
}

void NetworkInitializationChecker::SystemFailed() {
  if (CountOf(InitializationStatus::FAIL) != networkSystems.size()) return;
  LogInfo("[NetworkInitializationChecker] All systems failed to initialze!");
  OnSystemsFailed.Raise();
  StopListeningTo(&InitializableSystem::OnInitializationFail);
  deadline_.Stop();
}

Routine NetworkInitializationChecker::FailAtDeadline() {
  co_await RealSeconds(timeoutSecondsToFail);
  // One pass is enough to keep the deadline quiet, even if the others are still pending. Without
  // any systems the count is 0, and this ends in failure.
  if (CountOf(InitializationStatus::PASS) > 0) co_return;
  LogInfo("[NetworkInitializationChecker] All systems failed to initialze at timeout!");
  OnSystemsFailed.Raise();
  // Passes are still listened to, so a late success can be reported.
  StopListeningTo(&InitializableSystem::OnInitializationFail);
}

std::size_t NetworkInitializationChecker::CountOf(InitializationStatus status) const {
  return std::count_if(networkSystems.begin(), networkSystems.end(), [status](const auto& system) {
    // A system that is gone matches no status but still counts in networkSystems.size(), so "all"
    // can no longer be reached.
    return system && system->initializationStatus() == status;
  });
}

void NetworkInitializationChecker::StopListeningTo(Signal<> InitializableSystem::*report) {
  for (const auto& system : networkSystems) {
    if (system) ((*system).*report).Unsubscribe(*this);
  }
}

}  // namespace recollect
