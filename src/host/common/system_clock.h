// The machine's own clocks.
#pragma once

#include "platform/clock.h"

namespace recollect {

class SystemClock : public Clock {
 public:
  SystemClock();

  double RealSeconds() const override;
  std::int64_t UnixMilliseconds() const override;
  int UtcOffsetAt(std::int64_t unixSeconds) const override;

 private:
  // Seconds since boot at construction; `RealSeconds` subtracts it, so that its count starts near
  // zero.
  double startedAt_;
};

}  // namespace recollect
