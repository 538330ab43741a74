// Starts services once those that they depend on have passed, or a deadline has run out.
#pragma once

#include <vector>

#include "foundation/initializable_system.h"

namespace recollect {

class InitializableSystemInitializationOrder : public Component {
 public:
  struct SystemInitializationDependencies {
    Ref<InitializableSystem> initializableSystem;
    std::vector<Ref<InitializableSystem>> dependencies;
    /// Real seconds for all of the entry's waits together.
    float secondsTimeout = 0;
  };

  /// The entries wait side by side.
  std::vector<SystemInitializationDependencies> _parallelInitializations;

 private:
  void OnStart() override;
};

}  // namespace recollect
