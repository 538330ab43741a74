// Work that any thread hands to the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace recollect {

class WorkQueue {
 public:
  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
  }

  /// Work that is posted meanwhile waits for the next call. Says whether there was any.
  bool RunPosted() {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard lock(mutex_);
      due.swap(waiting_);
    }
    for (const auto& work : due) work();
    return !due.empty();
  }

  /// Whether work is waiting for the next call.
  bool HasWaiting() {
    const std::lock_guard lock(mutex_);
    return !waiting_.empty();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace recollect
