// A clock that moves only when it is told to. Its zone is that of the process.
#pragma once

#include <cmath>

#include "host/common/local_zone.h"
#include "platform/clock.h"

namespace recollect {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::int64_t unixMilliseconds) : startedAt_(unixMilliseconds) {}

  double RealSeconds() const override { return seconds_; }
  std::int64_t UnixMilliseconds() const override {
    return startedAt_ + std::llround(seconds_ * 1000);
  }
  int UtcOffsetAt(std::int64_t unixSeconds) const override { return LocalUtcOffsetAt(unixSeconds); }

  /// Moves real time and the date on.
  void Advance(double seconds) { seconds_ += seconds; }
  /// Sets the date alone, as a player may, also backwards.
  void SetUnixMilliseconds(std::int64_t now) { startedAt_ += now - UnixMilliseconds(); }

 private:
  std::int64_t startedAt_;
  double seconds_ = 0;
};

}  // namespace recollect
