// Shares a piece of work out among the processor's cores, on helper threads that are made once and
// then wait for the next piece.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace recollect {

class CorePool {
 public:
  CorePool() = default;
  CorePool(const CorePool&) = delete;
  CorePool& operator=(const CorePool&) = delete;
  ~CorePool();

  /// Calls `work(share)` once for each share below `count`, on this thread and on as many helpers
  /// as make `threads`, at most one thread for each core and for each share, and returns once all
  /// of them are done. Each thread takes the next share until there is none, so where no helper
  /// can be had, or one is slow to wake, this thread does the rest. When a call throws, no thread
  /// takes another share, and the first exception is thrown here once every thread has left the
  /// work.
  template <class Work>
  void Run(std::size_t count, std::size_t threads, const Work& work) {
    RunOn(
        count, threads,
        [](const void* of, std::size_t share) { (*static_cast<const Work*>(of))(share); }, &work);
  }
  /// One thread for each share.
  template <class Work>
  void Run(std::size_t count, const Work& work) {
    Run(count, count, work);
  }

  /// The helpers made so far: a helper is made when a piece of work first wants it.
  std::size_t helpers() const { return helpers_.size(); }

 private:
  using Call = void (*)(const void* work, std::size_t share);

  void RunOn(std::size_t count, std::size_t threads, Call call, const void* work);
  /// Stops growing for good at the first helper that cannot be made.
  void Grow(std::size_t helpers);
  void Help(const std::stop_token& stop, std::size_t index);
  /// On each thread of a round.
  void TakeShares() noexcept;

  std::mutex mutex_;
  std::condition_variable_any begun_;
  std::condition_variable ended_;
  // Of the round, set before it begins.
  Call call_ = nullptr;
  const void* work_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_ = 0;  ///< The next share to be taken.
  std::exception_ptr failure_;         ///< The first that the round's work threw.

  std::uint64_t round_ = 0;
  std::size_t wanted_ = 0;   ///< The helpers with a lower index may join this round.
  std::size_t working_ = 0;  ///< Those that have joined it and are not done.
  bool canGrow_ = true;
  std::vector<std::jthread> helpers_;  ///< Last, so that they end before what they use.
};

}  // namespace recollect
