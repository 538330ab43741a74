// Makes the threads of one purpose fail to start, as though the system had none left.
#pragma once

#include "host/common/threads.h"

namespace recollect {

/// While it lives, no thread of its purpose starts, and the first failure is named in the log as
/// though it were the first of the run.
class RefusedThreads {
 public:
  explicit RefusedThreads(ThreadPurpose purpose);
  RefusedThreads(const RefusedThreads&) = delete;
  RefusedThreads& operator=(const RefusedThreads&) = delete;
  ~RefusedThreads();

 private:
  ThreadPurpose purpose_;
};

}  // namespace recollect
