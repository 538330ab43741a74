// The seeded generator. The same seed gives the same numbers on every machine.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace recollect {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `min` up to but not including `end`; `min` when that range is empty.
  int Range(int min, int end);
  /// From `min` to `max`, both included.
  float Between(float min, float max);

  /// One element of a list that is not empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  /// Swaps each element in turn, from the front, with itself or a later one.
  template <class Items>
  void Shuffle(Items& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) {
      std::iter_swap(std::begin(items) + i, std::begin(items) + Range(i, count));
    }
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace recollect
