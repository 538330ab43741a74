#include "support/refused_threads.h"

#include <atomic>
#include <cstdint>

namespace recollect {
namespace {

/// A bit for each purpose.
std::atomic<std::uint32_t> refused = 0;

std::uint32_t BitOf(ThreadPurpose purpose) { return 1U << static_cast<unsigned>(purpose); }

bool IsRefused(ThreadPurpose purpose) { return (refused & BitOf(purpose)) != 0; }

}  // namespace

RefusedThreads::RefusedThreads(ThreadPurpose purpose) : purpose_(purpose) {
  // A thread that starts has the next failure of its purpose reported again.
  StartThread(purpose, "", [] {});
  threads::SetRefusal(IsRefused);
  refused |= BitOf(purpose);
}

RefusedThreads::~RefusedThreads() { refused &= ~BitOf(purpose_); }

}  // namespace recollect
