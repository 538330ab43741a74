/*
 * Runs two things side by side: the push token goes to the client at once if FirebaseManager
 * already holds one, otherwise through a subscription, while a routine settles whether the start
 * passed or failed. Neither waits for the other.
 */
#include "analytics/singular_manager.h"

#include "analytics/firebase_manager.h"
#include "engine/runtime.h"
#include "platform/attribution_client.h"
#include "platform/clients.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {
namespace {

AttributionClient& Client() { return *TheHost().clients().attribution; }

}  // namespace

void SingularManager::Initialize() {
  FirebaseManager& wrapper = *FirebaseManager::Instance;
  // A retry that is still waiting for the token must not register it twice.
  wrapper.OnTokenReceived.Unsubscribe(*this);
  if (wrapper.deviceToken().empty()) {
    wrapper.OnTokenReceived.Subscribe(*this, &SingularManager::OnTokenReceived);
  } else {
    OnTokenReceived(wrapper.deviceToken());
  }
  Client().SetGlobalProperty("version", TheHost().device().AppVersion(), true);
  Client().Start();
  StartRoutine(CheckIfInitialized());
}

void SingularManager::OnTokenReceived(const std::string& token) {
  // The subscription ends with the first token, so a later signal does not register again.
  FirebaseManager::Instance->OnTokenReceived.Unsubscribe(*this);
  Client().RegisterTokenForUninstall(token);
}

Routine SingularManager::CheckIfInitialized() {
  // The client is asked once, so one that gets ready after this delay still counts as failed for
  // this attempt.
  co_await RealSeconds(checkIfInitSeconds);
  Client().IsInitialized() ? InitializationPass() : InitializationFail();
}

}  // namespace recollect
