/*
 * Works through numbered shares on the calling thread and on helpers that sleep between rounds.
 * RunOn sets up a round under the mutex, wakes the helpers, takes shares itself, then closes the
 * round and waits for those that joined. TakeShares reads the round's fields without the lock, so
 * calls of RunOn must not overlap or nest.
 */
#include "host/common/core_pool.h"

#include <algorithm>

#include "host/common/threads.h"

namespace recollect {

CorePool::~CorePool() {
  // Asks them all to stop first, so that they wind down together while the vector joins them one
  // by one.
  for (std::jthread& helper : helpers_) helper.request_stop();
}

void CorePool::RunOn(std::size_t count, std::size_t threads, Call call, const void* work) {
  static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  // With 8 threads asked for, 4 cores and 3 shares, sharing is 3, so two helpers are wanted.
  const std::size_t sharing = std::min({threads, cores, count});
  const std::size_t helpers = sharing == 0 ? 0 : sharing - 1;
  Grow(helpers);
  const std::size_t joining = std::min(helpers, helpers_.size());
  if (joining == 0) {
    for (std::size_t share = 0; share < count; ++share) call(work, share);
    return;
  }
  {
    const std::scoped_lock lock(mutex_);
    call_ = call;
    work_ = work;
    count_ = count;
    next_ = 0;
    wanted_ = joining;
    ++round_;
  }
  begun_.notify_all();
  TakeShares();
  // No share is left once this thread is done: a helper that has not joined yet would find none.
  // The round is over once those that joined have left it, however their work ended.
  std::unique_lock lock(mutex_);
  wanted_ = 0;
  ended_.wait(lock, [this] { return working_ == 0; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void CorePool::TakeShares() noexcept {
  try {
    for (std::size_t share = 0; (share = next_.fetch_add(1)) < count_;) call_(work_, share);
  } catch (...) {
    // With the counter at the end no thread begins another share; those under way still finish.
    next_ = count_;
    const std::scoped_lock lock(mutex_);
    if (!failure_) failure_ = std::current_exception();
  }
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
  // The round number keeps a helper from joining one round twice, and a late one finds wanted_ at
  // 0 and sleeps on.
  while (begun_.wait(lock, stop, [&] { return round_ != seen && index < wanted_; })) {
    seen = round_;
    ++working_;
    lock.unlock();
    TakeShares();
    lock.lock();
    if (--working_ == 0) ended_.notify_one();
  }
}

}  // namespace recollect
