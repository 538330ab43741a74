// The bomb: a code is shown on a paper and then typed from memory, four times, each look shorter
// than the last. These are its levels, its letters and its codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "games/common/level.h"

namespace recollect {

class Random;

inline constexpr std::string_view kDigits = "0123456789";
constexpr bool IsDigit(char character) { return kDigits.find(character) != std::string_view::npos; }

/// All that the display holds.
inline constexpr int kLongestCode = 11;

enum class B_CodeComplexity : std::uint8_t { Digits, Letters, DigitsAndLetters };

struct B_Level : Level {
  int codeLength_ = 0;
  float initialShowTime_ = 0;  ///< Seconds for which the first round's paper is shown.
  B_CodeComplexity codeComplexity_ = B_CodeComplexity::Digits;

  static B_Level Read(LevelRow& row);
};

/// That many different letters, or the whole alphabet, in random order.
std::string DrawLetters(int count, Random& random);

/// Characters may repeat. `letters` are those of the keypad.
std::string CreateBombCode(const B_Level& level, std::string_view letters, Random& random);

}  // namespace recollect
