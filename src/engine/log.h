// The log, with three levels. Lines go to one sink, which the host or a test installs.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace recollect {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Returns the sink that was in place. Without one, warnings and errors go to standard error.
LogSink SetLogSink(LogSink sink);
/// A sink that writes the lines of `lowest` level and above to standard error.
LogSink StandardErrorSink(LogLevel lowest);

/// Any thread may log; the sink is called by one at a time.
void WriteLog(LogLevel level, std::string_view line);

/// While it lives, the lines of other threads wait: for a moment in which standard error goes
/// elsewhere. Its own thread may still log.
class LogHold {
 public:
  LogHold();
  LogHold(const LogHold&) = delete;
  LogHold& operator=(const LogHold&) = delete;
  ~LogHold();
};

/// Ends the program over a mistake in its own code.
[[noreturn]] void Fatal(std::string_view reason);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace recollect
