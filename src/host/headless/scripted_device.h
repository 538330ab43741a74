// A device whose every answer can be set, and which opens no browser but notes the address.
#pragma once

#include <vector>

#include "host/common/web_address.h"
#include "platform/device.h"

namespace recollect {

// Answers each question straight from a public field, so a change to one shows in the very next
// call. It holds only plain values, which lets `Simulator::Restart` copy it whole from the old
// host to the new one.
class ScriptedDevice : public Device {
 public:
  std::string Locale() const override { return locale; }
  std::string Model() const override { return model; }
  int MemoryMegabytes() const override { return memoryMegabytes; }
  std::string AppVersion() const override { return appVersion; }
  NetworkReachability Reachability() const override { return reachability; }
  std::array<float, 3> Acceleration() const override { return acceleration; }

  bool OpenUrl(std::string_view url) override {
    // A refused address is not noted, so a test can tell refusal from opening.
    if (!MayOpenInBrowser(url)) return false;
    openedUrls.emplace_back(url);
    return true;
  }

  std::string locale = "en_US";
  std::string model = "Headless";
  int memoryMegabytes = 8192;
  std::string appVersion = RECOLLECT_VERSION;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::array<float, 3> acceleration{};
  // In the order of opening, repeats included; a restart empties it.
  std::vector<std::string> openedUrls;
};

}  // namespace recollect
