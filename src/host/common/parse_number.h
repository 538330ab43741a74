// Reads a number that must make up a whole text.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace recollect {

/// Nothing unless it lies from `lowest` to `highest`, which NaN never does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !(number >= lowest && number <= highest)) return {};
  return number;
}

}  // namespace recollect
