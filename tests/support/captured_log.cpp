/*
 * Stands in for the log sink while it lives and passes judgement when it is destroyed. Lines are
 * kept under a mutex, since any thread may log, while the expected and allowed texts are left to
 * the test's own thread.
 */
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace recollect {
namespace {

bool Contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

}  // namespace

// The sink can be called as soon as it is set. It is set while the last member is initialised,
// when the mutex and the list already exist.
CapturedLog::CapturedLog()
    : previous_(SetLogSink([this](LogLevel level, std::string_view text) {
        const std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
      })) {}

CapturedLog::~CapturedLog() {
  // Restored first, so that no new line arrives while the loop below walks the list without the
  // lock.
  SetLogSink(std::move(previous_));
  for (const std::string& text : expected_) {
    EXPECT_TRUE(Logged(LogLevel::Error, text)) << "No error was logged with: " << text;
  }
  for (const Line& line : lines_) {
    const auto excuses = [&](const std::string& text) { return Contains(line.text, text); };
    if (line.level == LogLevel::Error && std::none_of(allowed_.begin(), allowed_.end(), excuses)) {
      ADD_FAILURE() << "Unexpected error in the log: " << line.text;
    }
  }
}

void CapturedLog::ExpectError(std::string text) {
  // Copied here and moved below: an expected error must also be an allowed one.
  expected_.push_back(text);
  AllowError(std::move(text));
}

void CapturedLog::AllowError(std::string text) { allowed_.push_back(std::move(text)); }

bool CapturedLog::Logged(LogLevel level, std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.level == level && Contains(line.text, text);
  });
}

int CapturedLog::TimesLogged(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(
      lines_.begin(), lines_.end(), [&](const Line& line) { return Contains(line.text, text); }));
}

}  // namespace recollect
