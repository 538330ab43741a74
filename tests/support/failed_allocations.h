// Makes large allocations fail as though memory had run out, for a test of what the game does then.
#pragma once

#include <cstddef>
#include <cstdint>

namespace recollect {

/// While it lives, each allocation through `new` of more than `largestBytes` throws
/// `std::bad_alloc` on the threads that it names. Allocations by C libraries are left alone.
class FailedAllocations {
 public:
  enum class On : std::uint8_t { AnyThread, ThisThread, OtherThreads };

  explicit FailedAllocations(std::size_t largestBytes, On on = On::AnyThread);
  FailedAllocations(const FailedAllocations&) = delete;
  FailedAllocations& operator=(const FailedAllocations&) = delete;
  ~FailedAllocations();

  /// How many have failed so far.
  int failures() const;
};

/// While it lives, no allocation of its thread fails: for the test's own threads, such as a
/// server's.
class SparedAllocations {
 public:
  SparedAllocations();
  SparedAllocations(const SparedAllocations&) = delete;
  SparedAllocations& operator=(const SparedAllocations&) = delete;
  ~SparedAllocations();
};

}  // namespace recollect
