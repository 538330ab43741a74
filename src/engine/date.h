// Days of the calendar, and the local date of a moment.
#pragma once

#include <compare>
#include <cstdint>

namespace recollect {

struct Date {
  int year = 1970;
  int month = 1;  ///< From 1.
  int day = 1;    ///< From 1.

  static Date FromDayNumber(std::int64_t days);
  /// Days since 1970-01-01, so that two of them give the days between two dates.
  std::int64_t DayNumber() const;
  Date PlusDays(std::int64_t days) const { return FromDayNumber(DayNumber() + days); }

  bool IsValid() const;
  /// Monday is 0.
  int Weekday() const;
  int DaysInMonth() const;

  bool operator==(const Date&) const = default;
  std::strong_ordering operator<=>(const Date&) const = default;
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

/// Seconds since 1970-01-01 00:00 UTC, by the platform's clock.
std::int64_t UnixSecondsNow();
/// With the zone offset that held at that moment.
Date LocalDateAt(std::int64_t unixSeconds);
Date Today();
/// Until the first moment of the next local date, whatever the clock does at midnight: where it
/// springs forward from midnight the day begins at one, and where it falls back from midnight the
/// day begins at the second midnight. Always more than zero.
double SecondsUntilTomorrow();

}  // namespace recollect
