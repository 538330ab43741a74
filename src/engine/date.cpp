#include "engine/date.h"

#include <chrono>

#include "engine/runtime.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace recollect {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

chrono::year_month_day ToChrono(const Date& date) {
  return chrono::year(date.year) / date.month / date.day;
}

/// The first moment after `from` whose local time reads `localSeconds` or later, where the local
/// time at `from` reads earlier. Within a stretch of one offset that moment follows at once; where
/// the offset changes on the way, the change is found by halving, and a clock that leaps past the
/// time reads it from the leap on.
std::int64_t FirstMomentReading(const Clock& clock, std::int64_t localSeconds, std::int64_t from) {
  // A zone changes its offset a few times a year.
  constexpr int kMostChangesOnTheWay = 4;
  std::int64_t start = from;
  for (int change = 0; change < kMostChangesOnTheWay; ++change) {
    const int offset = clock.UtcOffsetAt(start);
    const std::int64_t reads = localSeconds - offset;
    if (clock.UtcOffsetAt(reads) == offset) return reads;
    std::int64_t before = start;
    std::int64_t after = reads;
    while (after - before > 1) {
      const std::int64_t middle = before + (after - before) / 2;
      (clock.UtcOffsetAt(middle) == offset ? before : after) = middle;
    }
    if (after + clock.UtcOffsetAt(after) >= localSeconds) return after;
    start = after;
  }
  return localSeconds - clock.UtcOffsetAt(start);
}

}  // namespace

Date Date::FromDayNumber(std::int64_t days) {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(days))};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::int64_t Date::DayNumber() const {
  return chrono::sys_days(ToChrono(*this)).time_since_epoch().count();
}

bool Date::IsValid() const {
  return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth();
}

int Date::Weekday() const {
  return static_cast<int>(chrono::weekday(chrono::sys_days(ToChrono(*this))).iso_encoding()) - 1;
}

int Date::DaysInMonth() const {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::int64_t UnixSecondsNow() {
  const chrono::milliseconds now(TheHost().clock().UnixMilliseconds());
  return chrono::floor<chrono::seconds>(now).count();
}

Date LocalDateAt(std::int64_t unixSeconds) {
  const chrono::seconds local(unixSeconds + TheHost().clock().UtcOffsetAt(unixSeconds));
  return Date::FromDayNumber(chrono::floor<chrono::days>(local).count());
}

Date Today() { return LocalDateAt(UnixSecondsNow()); }

double SecondsUntilTomorrow() {
  const Clock& clock = TheHost().clock();
  const std::int64_t now = UnixSecondsNow();
  const std::int64_t midnight = LocalDateAt(now).PlusDays(1).DayNumber() * kSecondsPerDay;
  const std::int64_t at = FirstMomentReading(clock, midnight, now);
  return static_cast<double>(at * 1000 - clock.UnixMilliseconds()) / 1000;
}

}  // namespace recollect
