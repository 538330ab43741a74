/*
 * Brings up analytics, push messages and remote configuration in order: the dependency check comes
 * first, then consent, messaging and the fetch that completes initialization. Events logged during
 * the check wait in eventList and go out when it ends. A failed fetch can be repeated with growing
 * pauses.
 */
#include "analytics/firebase_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/clients.h"
#include "platform/host.h"

namespace recollect {
namespace {

// The pause before a failed fetch is repeated doubles, so that an offline device stays quiet.
constexpr float kFirstRepeatSeconds = 2;
constexpr float kLongestRepeatSeconds = 60;

Clients& TheClients() { return TheHost().clients(); }

// Meant for results other than Success, since whatever is not a Failure is logged as pending.
void LogFailure(const FetchResult& result) {
  if (result.status == FetchStatus::Failure) {
    LogError("RemoteConfig status: Failure\nFailure Reason:{}", result.failureReason);
  } else {
    LogError("RemoteConfig status: Pending");
  }
}

}  // namespace

void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::vector<EventParameter>& parameters) {
  if (_checkingDependencies) {
    eventList.push_back({eventName, parameters});
  } else {
    TheClients().analytics->LogEvent(eventName, parameters);
  }
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
  LogEvent(eventName, {{parameterName, parameterValue}});
}

std::string FirebaseManager::GetValue(std::string_view key) const {
  return TheClients().remoteConfig->GetValue(key);
}

void FirebaseManager::Initialize() {
  // Set before the check begins, so that events are queued even if the answer comes at once.
  _checkingDependencies = true;
  // A repeat left over from an earlier attempt would otherwise run beside the new fetch.
  repeatedFetch_.Stop();
  TheClients().analytics->CheckDependencies(
      WhileAlive([this](DependencyStatus status) { DependenciesChecked(status); }));
}

void FirebaseManager::DependenciesChecked(DependencyStatus status) {
  // Must be cleared before the queue is sent, or LogEvent would put each event back into the list.
  // The queue is emptied whatever the status is.
  _checkingDependencies = false;
  for (const auto& [name, parameters] : std::exchange(eventList, {})) LogEvent(name, parameters);

  if (status != DependencyStatus::Available) {
    LogError("[FirebaseManager] The client's dependencies are not resolved: Unavailable");
    return InitializationFail();
  }
  using enum ConsentType;
  for (const ConsentType type : {AnalyticsStorage, AdStorage, AdUserData, AdPersonalization}) {
    TheClients().analytics->SetConsent(type, true);
  }
  // Messaging does not wait for the fetch, so it works even while the remote values are out of
  // reach.
  StartMessaging();
  Fetch(kFirstRepeatSeconds);
}

void FirebaseManager::StartMessaging() {
  TheClients().push->Listen(WhileAlive([this](const PushMessage& message) {
    LogInfo("[FirebaseManager.OnMessageReceived] from {}", message.from);
    OnMessageReceived.Raise(message);
  }));
  TheClients().push->RequestToken(WhileAlive([this](const std::string& token) {
    // Whoever has the token can address this installation, so the log never shows it.
    LogInfo("[FirebaseManager.OnTokenReceived]: ********");
    // Stored before the signal, so listeners find the token already in place.
    _deviceToken = token;
    OnTokenReceived.Raise(token);
  }));
}

void FirebaseManager::Fetch(float secondsToRepeat) {
  TheClients().remoteConfig->FetchAndActivate(
      WhileAlive([this, secondsToRepeat](const FetchResult& result) {
        if (result.status == FetchStatus::Success) return InitializationPass();
        LogFailure(result);
        // Without the retry flag, a failed fetch ends with the log line.
        if (_retryInitializationOnFail) repeatedFetch_ = StartRoutine(FetchLater(secondsToRepeat));
      }));
}

Routine FirebaseManager::FetchLater(float seconds) {
  co_await RealSeconds(seconds);
  // The pauses run 2, 4, 8, 16, 32 and then 60 seconds, as 64 is cut to the limit.
  Fetch(std::min(seconds * 2, kLongestRepeatSeconds));
}

}  // namespace recollect
