// Says when a set of services has all started, or when none of them has.
#pragma once

#include <vector>

#include "foundation/initializable_system.h"

namespace recollect {

class NetworkInitializationChecker : public Singleton<NetworkInitializationChecker> {
 public:
  /// Real seconds.
  float timeoutSecondsToFail = 30;
  std::vector<Ref<InitializableSystem>> networkSystems;

  /// Once; it can still follow a failure.
  Signal<> OnSystemsInitialized;
  /// Once: all have failed, or none had passed by the deadline.
  Signal<> OnSystemsFailed;

 private:
  void OnCreate() override;
  void SystemPassed();
  void SystemFailed();
  Routine FailAtDeadline();
  std::size_t CountOf(InitializationStatus status) const;
  void StopListeningTo(Signal<> InitializableSystem::*report);

  RoutineHandle deadline_;
};

}  // namespace recollect
