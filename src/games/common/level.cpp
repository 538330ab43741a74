/*
 * Reads a table line column by column; a bad column gives a default and the first fault is kept.
 */
#include "games/common/level.h"

#include "engine/text_scan.h"

namespace recollect {

int Level::Number() const { return ParseInt(code_).value_or(0); }

LevelRow::LevelRow(std::string_view line) : fields_(Split(line, ',')) {}

std::string_view LevelRow::Text() {
  Require(next_ < fields_.size(), "too few columns");
  // A missing column reads as "", which Int then faults as well, but the earlier message stays.
  return next_ < fields_.size() ? fields_[next_++] : "";
}

int LevelRow::Int() {
  const auto value = ParseInt(Text());
  Require(value.has_value(), "a column is not a whole number");
  return value.value_or(0);
}

void LevelRow::Require(bool condition, std::string_view fault) {
  if (!condition && fault_.empty()) fault_ = fault;
}

}  // namespace recollect
