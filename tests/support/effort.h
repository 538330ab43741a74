// CI runs the random tests briefly; a longer run is asked for through the environment.
#pragma once

#include <cstdlib>

#include "engine/text_scan.h"

namespace recollect {

/// The whole number in that environment variable, or the usual one.
inline int NumberFromEnvironment(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? ParseInt(value).value_or(usual) : usual;
}

}  // namespace recollect
