/*
 * Offers one static entry point that passes an event to Firebase and to the attribution client,
 * each behind its own switch.
 */
#include "analytics/event_manager.h"

#include <set>

#include "analytics/firebase_manager.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/attribution_client.h"
#include "platform/clients.h"
#include "platform/host.h"

namespace recollect {

void EventManager::Send(const std::string& eventName, const std::vector<Parameter>& parameters) {
  if (!Instance) return;
  if (Instance->sendFirebase && FirebaseManager::Instance) {
    FirebaseManager::Instance->LogEvent(eventName, parameters);
  }
  if (!Instance->sendSingular) return;
  // The attribution client gets no event with a repeated name: {{"a", "1"}, {"a", "2"}} ends in an
  // error here, though Firebase has already been given it. The views point into `parameters`,
  // which outlives the set.
  std::set<std::string_view> names;
  for (const Parameter& parameter : parameters) {
    if (names.insert(parameter.name).second) continue;
    return LogError("[EventManager] {} has two parameters named {}", eventName, parameter.name);
  }
  TheHost().clients().attribution->SendEvent(eventName, parameters);
}

void EventManager::Send(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue) {
  Send(eventName, {{parameterName, parameterValue}});
}

}  // namespace recollect
