/*
 * Turns button taps, hangs, low memory and a lost connection into analytics events.
 */
#include "analytics/event_senders.h"

#include <cmath>

#include "analytics/firebase_manager.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {

void ButtonTapEvent::OnStart() {
  if (auto* button = node().Get<Button>()) {
    // Name and parameters are read at the tap, so changes made after OnStart still count.
    button->OnTap(*this, [this] { EventManager::Send(eventName, parameters); });
  }
}

void OnANREventSender::OnANRDetected(int anrCount) {
  EventManager::Send("ANR", "count", std::to_string(anrCount));
}

void OnLowMemoryEventSender::OnLowMemory() {
  if (std::exchange(m_hasLowMemoryWarning, true)) return;
  const Device& device = TheHost().device();
  // Dividing by 1024.0 keeps the fraction: 2560 MB is 2.5 and gives 2, while 3584 MB is 3.5 and
  // gives 4.
  const long gigabytes = std::lrint(device.MemoryMegabytes() / 1024.0);  // Halves go to even.
  EventManager::Send(
      "low_memory",
      {{"memory", std::to_string(gigabytes)}, {"model", device.Model()}, {"action", "none"}});
}

void NetworkDisconnectionEventSender::OnConnectionLost() {
  // Goes to Firebase directly, past EventManager and its switches.
  FirebaseManager::Instance->LogEvent("no_internet_connection");
  LogInfo("[NetworkDisconnectionEventSender] Event sent: 'no_internet_connection'");
}

}  // namespace recollect
