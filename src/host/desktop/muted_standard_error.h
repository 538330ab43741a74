// Discards standard error while it lives. System libraries print a page of complaints as they look
// for a device, where the game wants to say one clear line. What other threads log meanwhile
// waits rather than being lost.
#pragma once

#include <fcntl.h>

#include "engine/log.h"
#include "host/files/descriptor.h"

namespace recollect {

class MutedStandardError {
 public:
  MutedStandardError() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (original_ && nowhere) dup2(*nowhere, STDERR_FILENO);
  }
  ~MutedStandardError() {
    if (original_) dup2(*original_, STDERR_FILENO);
  }

 private:
  LogHold hold_;  ///< First, so that it is let go last.
  Descriptor original_;
};

}  // namespace recollect
