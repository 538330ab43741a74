/*
 * Checks a level's numbers as it reads them, and draws its letters and codes at random.
 */
#include "games/bomb/rules.h"

#include "engine/random.h"

namespace recollect {

B_Level B_Level::Read(LevelRow& row) {
  B_Level level;
  // Each `Int` takes the row's next number, so the order of these calls is that of the columns.
  level.codeLength_ = row.Int();
  level.initialShowTime_ = static_cast<float>(row.Int());
  // Kept as an `int` for the check below: in the one-byte enum, 256 would become 0 and pass.
  const int complexity = row.Int();
  level.codeComplexity_ = static_cast<B_CodeComplexity>(complexity);

  row.Require(level.codeLength_ > 0 && level.codeLength_ <= kLongestCode,
              "a code of that length cannot be typed");
  row.Require(complexity >= 0 && complexity <= static_cast<int>(B_CodeComplexity::DigitsAndLetters),
              "there is no such complexity");
  return level;
}

std::string DrawLetters(int count, Random& random) {
  std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  random.Shuffle(alphabet);
  // `substr` stops at the end, so a count of 30 gives all 26.
  return alphabet.substr(0, count);
}

std::string CreateBombCode(const B_Level& level, std::string_view letters, Random& random) {
  std::string source;
  // `DigitsAndLetters` passes both conditions: with 14 letters, it draws from 24 characters.
  if (level.codeComplexity_ != B_CodeComplexity::Letters) source += kDigits;
  if (level.codeComplexity_ != B_CodeComplexity::Digits) source += letters;

  std::string code(level.codeLength_, ' ');
  for (char& character : code) character = random.Pick(source);
  return code;
}

}  // namespace recollect
