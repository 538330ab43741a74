// The time zone of the process, which the TZ variable may name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace recollect {

/// How many seconds local time was ahead of UTC at that moment.
int LocalUtcOffsetAt(std::int64_t unixSeconds);

/// The Unix seconds of a local time written as "2026-03-07T10:00:00"; nothing if it is not one.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);

}  // namespace recollect
