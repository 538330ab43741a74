// Collects the log while it lives. An error that the test did not expect fails the test.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace recollect {

class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();

  /// Errors that contain `text` are in order, whether they came already or are still to come, and
  /// at least one must come.
  void ExpectError(std::string text);
  /// Errors that contain `text` may come or not.
  void AllowError(std::string text);

  /// Whether a line of any level, or of the given one, contains `text`.
  bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }
  bool Logged(LogLevel level, std::string_view text) const;
  int TimesLogged(std::string_view text) const;

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  std::vector<std::string> expected_;
  std::vector<std::string> allowed_;
  LogSink previous_;
};

}  // namespace recollect
