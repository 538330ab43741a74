// The only source of time and dates, so that a run can be repeated exactly.
#pragma once

#include <cstdint>

namespace recollect {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the program started. Never goes back, and runs on while the app is paused.
  virtual double RealSeconds() const = 0;
  /// Milliseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t UnixMilliseconds() const = 0;
  /// How many seconds local time was ahead of UTC at the given moment.
  virtual int UtcOffsetAt(std::int64_t unixSeconds) const = 0;
};

}  // namespace recollect
