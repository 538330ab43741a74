// Small components that turn something that happened into an analytics event.
#pragma once

#include <string>
#include <vector>

#include "analytics/event_manager.h"

namespace recollect {

/// Sends an event whenever its node's button is tapped.
class ButtonTapEvent : public Component {
 public:
  explicit ButtonTapEvent(const std::string& buttonName = "", const std::string& screenName = "")
      : parameters{{"button_name", buttonName}, {"button_screen_name", screenName}} {}

  std::string eventName = "button_tap";
  std::vector<EventManager::Parameter> parameters;

 private:
  void OnStart() override;
};

class OnANREventSender : public Component {
 public:
  void OnANRDetected(int anrCount);
};

/// Reports the first warning only.
class OnLowMemoryEventSender : public Component {
  void OnLowMemory() override;

  bool m_hasLowMemoryWarning = false;
};

class NetworkDisconnectionEventSender : public Component {
 public:
  void OnConnectionLost();
};

}  // namespace recollect
