// A set of the members of an enumeration: bit i stands for the member with index i, modulo 32.
#pragma once

#include <cstdint>

namespace recollect {

class EnumMask {
 public:
  constexpr EnumMask(std::int32_t bits = 0) : mask(bits) {}
  constexpr explicit operator std::int32_t() const { return mask; }
  bool operator==(const EnumMask&) const = default;

  constexpr std::int32_t Get() const { return mask; }
  constexpr bool Get(int enumIdx) const { return (mask & Bit(enumIdx)) != 0; }
  constexpr void Set(int enumIdx, bool isTrue) {
    isTrue ? Add(Bit(enumIdx)) : Substract(Bit(enumIdx));
  }

  /// Exactly the bits below `enumMaxValue`, and no other.
  constexpr bool IsAllSet(int enumMaxValue) const { return mask == BitsBelow(enumMaxValue); }
  constexpr void SetAll(int enumMaxValue) { mask = BitsBelow(enumMaxValue); }
  constexpr bool IsAllUnset() const { return mask == 0; }
  constexpr void UnsetAll() { mask = 0; }

  constexpr void Add(EnumMask otherMask) { mask |= otherMask.mask; }
  constexpr void Substract(EnumMask otherMask) { mask &= ~otherMask.mask; }
  constexpr std::int32_t Invert() { return mask = ~mask; }

 private:
  static constexpr std::int32_t Bit(int index) { return 1 << (index & 31); }
  static constexpr std::int32_t BitsBelow(int index) { return ~(-1 << (index & 31)); }

  std::int32_t mask;
};

}  // namespace recollect
