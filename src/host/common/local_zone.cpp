/*
 * Converts between Unix seconds and local time through the C library, which knows the zone's
 * rules.
 */
#include "host/common/local_zone.h"

#include <ctime>
#include <string>

namespace recollect {

int LocalUtcOffsetAt(std::int64_t unixSeconds) {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
  const std::string terminated(text);
  std::tm local{};
  const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
  if (!end || *end != '\0') return std::nullopt;
  const int day = local.tm_mday;
  // Lets mktime find out whether summer time held then; the zero from above would claim that it
  // did not.
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  if (local.tm_mday != day) return std::nullopt;  // The 30th of February has become March.
  return moment;
}

}  // namespace recollect
