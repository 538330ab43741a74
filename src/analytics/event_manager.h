// Sends an analytics event to both back ends:
//
//     EventManager::Send("select_game", {{"game_name", name}, {"game_position", "3"}});
#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/analytics_client.h"

namespace recollect {

class EventManager : public Singleton<EventManager> {
 public:
  /// A name, and a text or a number.
  using Parameter = EventParameter;

  bool sendFirebase = true;
  bool sendSingular = true;

  /// Nothing is sent while there is no manager.
  static void Send(const std::string& eventName, const std::vector<Parameter>& parameters = {});
  static void Send(const std::string& eventName, const std::string& parameterName,
                   const std::string& parameterValue);
};

}  // namespace recollect
