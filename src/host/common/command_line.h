// The options that the game and its driver take, and the start and end that they share.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace recollect {

enum class Program : std::uint8_t { Game, Driver };

struct Options {
  std::optional<Vec2> size;
  std::string dataFolder;
  std::string remoteConfig;
  bool verbose = false;
  std::string link;

  // The driver's own.
  std::uint64_t seed = 1;
  std::optional<std::int64_t> nowUnixSeconds;
  std::string locale;
};

/// Reads the command line, sets up the log and calls `run`. Returns the exit status: 2 for a bad
/// option and 1 when `run` throws, either with one line on standard error.
int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run);

}  // namespace recollect
