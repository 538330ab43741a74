// Watches whether the device can reach a network.
#pragma once

#include "engine/signal.h"
#include "foundation/singleton.h"
#include "platform/device.h"

namespace recollect {

class NetworkManager : public Singleton<NetworkManager> {
 public:
  /// Seconds of game time between checks; with 0 or less it only looks once.
  float checkSecondsFrequency = 0;

  /// Also raised at the start, and on a change from one kind of network to another.
  Signal<> OnNetworkConnected;
  Signal<> OnNetworkDisconnected;

  NetworkReachability lastNetworkReachability() const { return _lastNetworkReachability; }
  bool IsNetworkReachable() const {
    return _lastNetworkReachability != NetworkReachability::NotReachable;
  }

 private:
  void OnStart() override;
  Routine Poll();
  void CheckNetworkReachability();

  NetworkReachability _lastNetworkReachability = NetworkReachability::NotReachable;
};

}  // namespace recollect
