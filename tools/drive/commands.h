// The driver's language: one command a line, each answered by one line of JSON.
#pragma once

#include <string>
#include <string_view>

#include "host/headless/simulator.h"

namespace recollect {

/// A bad command changes nothing and is answered with an error.
std::string RunCommand(Simulator& simulator, std::string_view line);

}  // namespace recollect
