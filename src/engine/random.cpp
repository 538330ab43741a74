#include "engine/random.h"

namespace recollect {

// SplitMix64: any seed is a good one, and it needs nothing but 64-bit arithmetic.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // The bias of the remainder is below one in four billion.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Between(float min, float max) {
  constexpr int kSteps = 1 << 24;
  const float share = static_cast<float>(Range(0, kSteps + 1)) / kSteps;
  return share == 1 ? max : min + (max - min) * share;
}

}  // namespace recollect
