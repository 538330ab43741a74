/*
 * Passes each line to the installed sink, or to standard error without one, under a lock that
 * `LogHold` can keep for longer.
 */
#include "engine/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace recollect {
namespace {

// Recursive, so that a sink may itself log, and a thread with a `LogHold` can still write.
std::recursive_mutex sinkMutex;
LogSink currentSink;

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::scoped_lock lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

LogSink StandardErrorSink(LogLevel lowest) {
  return [lowest](LogLevel level, std::string_view line) {
    // Indexed by the level's value, so the order must match `LogLevel`.
    constexpr std::array kLabels{"info", "warning", "error"};
    if (level < lowest) return;
    const auto text = fmt::format("{}: {}\n", kLabels[static_cast<std::size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
  };
}

void WriteLog(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(sinkMutex);
  (currentSink ? currentSink : StandardErrorSink(LogLevel::Warning))(level, line);
}

LogHold::LogHold() { sinkMutex.lock(); }
LogHold::~LogHold() { sinkMutex.unlock(); }

// Goes round the installed sink and the lock, so the reason is written even while another thread
// holds the log.
void Fatal(std::string_view reason) {
  StandardErrorSink(LogLevel::Error)(LogLevel::Error, reason);
  std::abort();
}

}  // namespace recollect
