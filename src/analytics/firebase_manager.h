// Starts the analytics, remote-values and push clients. It passes once the remote values are there;
// a failed fetch leaves it pending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/initializable_system.h"
#include "platform/analytics_client.h"
#include "platform/push_client.h"
#include "platform/remote_config_client.h"

namespace recollect {

class FirebaseManager : public SingletonInitializableSystem<FirebaseManager> {
 public:
  Signal<const std::string&> OnTokenReceived;
  Signal<const PushMessage&> OnMessageReceived;

  /// Held back, in order, until the client's start-up check has ended.
  void LogEvent(const std::string& eventName, const std::vector<EventParameter>& parameters = {});
  void LogEvent(const std::string& eventName, const std::string& parameterName,
                const std::string& parameterValue);

  /// The remote value's text; empty for a key that has none.
  std::string GetValue(std::string_view key) const;
  /// Empty until it has arrived.
  const std::string& deviceToken() const { return _deviceToken; }

 private:
  struct FirebaseEvent {
    std::string eventName;
    std::vector<EventParameter> parameters;
  };

  void Initialize() override;
  void DependenciesChecked(DependencyStatus status);
  void StartMessaging();
  void Fetch(float secondsToRepeat);
  Routine FetchLater(float seconds);

  std::vector<FirebaseEvent> eventList;
  bool _checkingDependencies = true;
  std::string _deviceToken;
  RoutineHandle repeatedFetch_;
};

}  // namespace recollect
