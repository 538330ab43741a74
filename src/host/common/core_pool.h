// Shares a piece of work out among the processor's cores, on helper threads that are made once and
// then wait for the next piece.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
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

  /// Runs `work` on this thread and on as many helpers as make `threads`, at most one thread for
  /// each core, and returns once all of them are done. Each call of `work` takes its share of a
  /// common pile until it is empty, so where no helper can be had, or one is slow to wake, this
  /// thread does the rest.
  template <class Work>
  void Run(std::size_t threads, const Work& work) {
    RunOn(
        threads, [](const void* of) { (*static_cast<const Work*>(of))(); }, &work);
  }

  /// The helpers made so far: a helper is made when a piece of work first wants it.
  std::size_t helpers() const { return helpers_.size(); }

 private:
  using Call = void (*)(const void* work);

  void RunOn(std::size_t threads, Call call, const void* work);
  /// Stops growing for good at the first helper that cannot be made.
  void Grow(std::size_t helpers);
  void Help(const std::stop_token& stop, std::size_t index);

  std::mutex mutex_;
  std::condition_variable_any begun_;
  std::condition_variable ended_;
  Call call_ = nullptr;
  const void* work_ = nullptr;
  std::uint64_t round_ = 0;
  std::size_t wanted_ = 0;   ///< The helpers with a lower index may join this round.
  std::size_t working_ = 0;  ///< Those that have joined it and are not done.
  bool canGrow_ = true;
  std::vector<std::jthread> helpers_;  ///< Last, so that they end before what they use.
};

}  // namespace recollect
