// Small, linear scans of text that several readers share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recollect {

/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Splits at every carriage return and line feed, and drops empty lines.
std::vector<std::string_view> NonEmptyLines(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal 32-bit number that fills the text, but for a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

}  // namespace recollect
