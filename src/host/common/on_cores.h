// Shares a piece of work out among the processor's cores.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace recollect {

/// Runs `work` on this thread and on as many more as make `threads`, at most one for each core,
/// and returns once all of them are done. Each call of `work` takes its share of a common pile.
template <class Work>
void RunOnCores(std::size_t threads, const Work& work) {
  static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::jthread> helpers;
  for (std::size_t i = 1; i < std::min(threads, cores); ++i) helpers.emplace_back(work);
  work();
}

}  // namespace recollect
