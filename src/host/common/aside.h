// A result that is made on a thread of its own while the caller goes on, for when it is wanted.
#pragma once

#include <future>
#include <memory>
#include <new>
#include <thread>
#include <utility>

#include "engine/log.h"
#include "host/common/threads.h"

namespace recollect {

template <class Result>
class Aside {
 public:
  /// Where no thread can be had, `work` waits for the first `get` and runs there.
  template <class Work>
  Aside(ThreadPurpose purpose, Work work)
      : purpose_(purpose),
        task_(std::make_shared<std::packaged_task<Result()>>(std::move(work))),
        result_(task_->get_future()),
        thread_(
            StartThread(purpose, "it is made when it is needed", [task = task_] { (*task)(); })) {}

  /// Once only. Nothing, with a line in the log, where there was no memory to make it.
  Result get() {
    if (!thread_.joinable()) (*task_)();
    try {
      return result_.get();
    } catch (const std::bad_alloc&) {
      LogWarning("No memory to finish the work for {}: it is left out", NameOf(purpose_));
      return {};
    }
  }

 private:
  ThreadPurpose purpose_;
  std::shared_ptr<std::packaged_task<Result()>> task_;
  std::future<Result> result_;
  std::jthread thread_;  ///< Last: it ends before the rest, as the thread of `std::async` would.
};

}  // namespace recollect
