// What a Linux desktop can tell about itself.
#pragma once

#include "platform/device.h"

namespace recollect {

class DesktopDevice : public Device {
 public:
  std::string Locale() const override;
  std::string Model() const override;
  int MemoryMegabytes() const override;
  std::string AppVersion() const override { return RECOLLECT_VERSION; }
  NetworkReachability Reachability() const override;
  std::array<float, 3> Acceleration() const override { return {}; }
  bool OpenUrl(std::string_view url) override;
};

}  // namespace recollect
