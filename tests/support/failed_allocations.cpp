/*
 * Replaces the program's global new and delete so that a test can make large requests fail. The
 * plan lives in file-wide atomics, which the constructor of FailedAllocations fills and Fails
 * reads at each allocation. Only one plan can hold at a time, since its end lifts the limit
 * altogether instead of restoring an earlier one.
 */
#include "support/failed_allocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>

namespace recollect {
namespace {

// At the maximum no request is larger, so nothing fails.
std::atomic<std::size_t> largest = std::numeric_limits<std::size_t>::max();
std::atomic<FailedAllocations::On> where = FailedAllocations::On::AnyThread;
std::atomic<std::thread::id> owner;
std::atomic<int> failed = 0;
// A count and not a flag, so that spared scopes can nest within a thread.
thread_local int spared = 0;

bool Fails(std::size_t bytes) {
  // The limit itself still passes: with 1024, a request of 1024 bytes succeeds and one of 1025 can
  // fail.
  if (bytes <= largest.load(std::memory_order_relaxed) || spared > 0) return false;
  switch (where.load()) {
    case FailedAllocations::On::AnyThread: return true;
    case FailedAllocations::On::ThisThread: return std::this_thread::get_id() == owner.load();
    case FailedAllocations::On::OtherThreads: return std::this_thread::get_id() != owner.load();
  }
  return false;
}

}  // namespace

FailedAllocations::FailedAllocations(std::size_t largestBytes, On on) {
  owner = std::this_thread::get_id();
  where = on;
  failed = 0;
  // Set last, because this arms the plan: until then Fails returns at its first test.
  largest = largestBytes;
}

FailedAllocations::~FailedAllocations() { largest = std::numeric_limits<std::size_t>::max(); }

int FailedAllocations::failures() const { return failed; }

SparedAllocations::SparedAllocations() { ++spared; }

SparedAllocations::~SparedAllocations() { --spared; }

}  // namespace recollect

// Every form of `new` and `delete` but the aligned ones, which keep to their own pair: a runtime
// that replaces them too, such as a sanitizer's, would otherwise take back what another form gave.

namespace {

/// Null where it fails.
void* Allocate(std::size_t bytes) noexcept {
  if (recollect::Fails(bytes)) {
    ++recollect::failed;
    return nullptr;
  }
  // malloc may return null for zero bytes, but new must return a real pointer, so one byte is
  // asked for.
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void* AllocateOrThrow(std::size_t bytes) {
  if (void* memory = Allocate(bytes)) return memory;
  // Also reached when malloc itself gives null, which failures() does not count.
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new[](std::size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t& /*unused*/) noexcept {
  return Allocate(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t& /*unused*/) noexcept {
  return Allocate(bytes);
}

// Every form above takes its memory from malloc, so every form of delete can hand it to free and
// ignore the size.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*bytes*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*bytes*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*unused*/) noexcept {
  std::free(memory);
}
