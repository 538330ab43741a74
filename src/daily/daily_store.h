// How the daily goal is kept in the key-value store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/date.h"

namespace recollect {

/// The streak goal in days; present while a goal exists.
inline constexpr std::string_view GOAL_KEY = "Daily_Goal";
inline constexpr std::string_view START_DAY_KEY = "Daily_StartDay";
/// Present from when a streak is found lost until the player has been told.
inline constexpr std::string_view kUntoldLossKey = "Daily_LostStreakUntold";

std::string GetDailyProgressKeyFromDateTime(Date day);
std::string GetDailyGoalTypeFromDateTime(Date day);
/// Present once the day's completion is recorded.
std::string GetDayCompletedKeyFromDateTime(Date day);
/// Present for the day on which the streak goal was reached.
std::string GetDailyCompletedKeyFromDateTime(Date day);

/// From 0 to 100, whatever is stored.
int StoredProgress(Date day);

/// Stores the moment as a signed 64-bit number in decimal: the top two bits are 10, for local
/// time, and the rest counts 100-nanosecond ticks since the year 1 began in UTC.
void StoreStartDay(std::int64_t unixMilliseconds);
/// The local date of that moment; nothing when it is absent or unreadable.
std::optional<Date> StoredStartDay();

}  // namespace recollect
