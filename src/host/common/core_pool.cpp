#include "host/common/core_pool.h"

#include <algorithm>

#include "host/common/threads.h"

namespace recollect {

CorePool::~CorePool() {
  for (std::jthread& helper : helpers_) helper.request_stop();
}

void CorePool::RunOn(std::size_t threads, Call call, const void* work) {
  static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  const std::size_t helpers = threads == 0 ? 0 : std::min(threads, cores) - 1;
  Grow(helpers);
  const std::size_t joining = std::min(helpers, helpers_.size());
  if (joining > 0) {
    const std::scoped_lock lock(mutex_);
    call_ = call;
    work_ = work;
    wanted_ = joining;
    ++round_;
  }
  if (joining > 0) begun_.notify_all();
  call(work);
  if (joining == 0) return;
  // The pile is empty once this thread is done: a helper that has not joined yet would find
  // nothing.
  std::unique_lock lock(mutex_);
  wanted_ = 0;
  ended_.wait(lock, [this] { return working_ == 0; });
}

void CorePool::Grow(std::size_t helpers) {
  while (canGrow_ && helpers_.size() < helpers) {
    const std::size_t index = helpers_.size();
    std::jthread helper = StartThread(
        ThreadPurpose::Painting, "the main thread paints with what helpers it has, or alone",
        [this, index](const std::stop_token& stop) { Help(stop, index); });
    canGrow_ = helper.joinable();
    if (canGrow_) helpers_.push_back(std::move(helper));
  }
}

void CorePool::Help(const std::stop_token& stop, std::size_t index) {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  while (begun_.wait(lock, stop, [&] { return round_ != seen && index < wanted_; })) {
    seen = round_;
    ++working_;
    const Call call = call_;
    const void* work = work_;
    lock.unlock();
    call(work);
    lock.lock();
    if (--working_ == 0) ended_.notify_one();
  }
}

}  // namespace recollect
