// Notices from a thread of its own when the main thread no longer gets to its posted work.
#pragma once

#include <memory>

#include "host/base/host_base.h"
#include "platform/not_responding_detector.h"

namespace recollect {

class Watchdog : public NotRespondingDetector {
 public:
  static constexpr double kStuckSeconds = 5;

  /// With a limit of 0 it never watches: for a host whose frames run only on command.
  Watchdog(HostBase& host, double stuckSeconds);
  ~Watchdog() override;

  void Create(Listener listener) override { listener_ = std::move(listener); }
  void Start() override;
  void ForceANR() override;

 private:
  class Watcher;

  HostBase& host_;
  double stuckSeconds_;
  Listener listener_;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace recollect
