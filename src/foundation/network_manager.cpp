/*
 * Reports the network state through signals, once at the start and then on changes found by
 * polling. The last state seen is kept, and only a different one raises a signal.
 */
#include "foundation/network_manager.h"

#include <array>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/host.h"

namespace recollect {
namespace {

// Indexed by the number of a NetworkReachability, so the order must match that enum.
constexpr std::array kReachabilityNames{"NotReachable", "ReachableViaCarrierDataNetwork",
                                        "ReachableViaLocalAreaNetwork"};

}  // namespace

void NetworkManager::OnStart() {
  _lastNetworkReachability = TheHost().device().Reachability();
  if (IsNetworkReachable()) {
    LogInfo("[NetworkManager.Start] Network is reachable.");
    // A start without a network raises nothing; listeners must assume they are disconnected until
    // told otherwise.
    OnNetworkConnected.Raise();
  }
  if (checkSecondsFrequency > 0) StartRoutine(Poll());
}

Routine NetworkManager::Poll() {
  while (true) {
    CheckNetworkReachability();
    co_await Seconds(checkSecondsFrequency);
  }
}

void NetworkManager::CheckNetworkReachability() {
  const NetworkReachability now = TheHost().device().Reachability();
  // The exchange stores the new state first, because IsNetworkReachable below reads the stored
  // one.
  if (std::exchange(_lastNetworkReachability, now) == now) return;
  (IsNetworkReachable() ? OnNetworkConnected : OnNetworkDisconnected).Raise();
  LogInfo("[NetworkManager.CheckNetworkReachability] Changed to: {}",
          kReachabilityNames.at(static_cast<std::size_t>(now)));
}

}  // namespace recollect
