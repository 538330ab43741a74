/*
 * Gives real time as seconds since the clock was made, wall time as Unix milliseconds, and leaves
 * the zone's offset to a shared helper.
 */
#include "host/common/system_clock.h"

#include <chrono>
#include <ctime>

#include "host/common/local_zone.h"

namespace recollect {
namespace {

/// Unlike the steady clock, this one counts on while the machine sleeps.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

SystemClock::SystemClock() : startedAt_(SecondsSinceBoot()) {}

double SystemClock::RealSeconds() const { return SecondsSinceBoot() - startedAt_; }

std::int64_t SystemClock::UnixMilliseconds() const {
  using namespace std::chrono;
  // Follows the wall clock, so it jumps when the system's time is set, unlike `RealSeconds`.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetAt(std::int64_t unixSeconds) const {
  return LocalUtcOffsetAt(unixSeconds);
}

}  // namespace recollect
