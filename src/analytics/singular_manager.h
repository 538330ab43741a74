// Starts the attribution client and hands it the push token.
#pragma once

#include <string>

#include "foundation/initializable_system.h"

namespace recollect {

class SingularManager : public InitializableSystem {
 public:
  /// Real seconds after which the client is asked whether it has started.
  float checkIfInitSeconds = 5;

  void OnTokenReceived(const std::string& token);

 private:
  void Initialize() override;
  Routine CheckIfInitialized();
};

}  // namespace recollect
