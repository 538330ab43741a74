/*
 * Names the stored keys of each day and converts the streak's start between Unix time and the
 * stored number. That number counts ticks of 100 nanoseconds from the start of year 1, with the
 * top bit set as a marker.
 */
#include "daily/daily_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "daily/daily_goal.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kLocalTimeBit = INT64_MIN;
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

// Month and day are not padded, so 3 May ends in `_5_3`. Saved data is found by this exact text.
std::string KeyOf(std::string_view what, Date day) {
  return fmt::format("Daily_{}_{}_{}_{}", what, day.year, day.month, day.day);
}

}  // namespace

std::string GetDailyProgressKeyFromDateTime(Date day) { return KeyOf("Progress", day); }
std::string GetDailyGoalTypeFromDateTime(Date day) { return KeyOf("DayGoalType", day); }
std::string GetDayCompletedKeyFromDateTime(Date day) { return KeyOf("DayCompleteShowed", day); }
std::string GetDailyCompletedKeyFromDateTime(Date day) { return KeyOf("DailyCompleteShowed", day); }

int StoredProgress(Date day) {
  return std::clamp(Prefs().GetInt(GetDailyProgressKeyFromDateTime(day)), 0, TARGET_PROGRESS);
}

void StoreStartDay(std::int64_t unixMilliseconds) {
  const std::int64_t ticks =
      kSecondsBefore1970 * kTicksPerSecond + unixMilliseconds * kTicksPerMillisecond;
  // The marker is the sign bit, so the text is a negative number.
  Prefs().SetString(START_DAY_KEY, std::to_string(ticks | kLocalTimeBit));
}

std::optional<Date> StoredStartDay() {
  const std::string text = Prefs().GetString(START_DAY_KEY);
  const char* const end = text.data() + text.size();
  std::int64_t stored = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, stored);
  // Text that is not a number from start to end reads as no start day.
  if (error != std::errc() || stop != end) return std::nullopt;
  // The mask removes the marker before the ticks are cut to whole seconds and counted from 1970.
  return LocalDateAt((stored & kTickBits) / kTicksPerSecond - kSecondsBefore1970);
}

}  // namespace recollect
