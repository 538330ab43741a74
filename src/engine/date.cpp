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
  const std::int64_t offset = clock.UtcOffsetAt(now);
  const std::int64_t nextMidnight =
      (chrono::floor<chrono::days>(chrono::seconds(now + offset)) + chrono::days(1)) /
      chrono::seconds(1);
  const std::int64_t laterOffset = clock.UtcOffsetAt(nextMidnight - offset);
  const std::int64_t at = nextMidnight - std::max(offset, laterOffset);
  return static_cast<double>(at * 1000 - clock.UnixMilliseconds()) / 1000;
}

}  // namespace recollect
