/*
 * Cuts, trims, replaces and parses text without keeping state; the functions that return views
 * point into the caller's text, which must outlive them.
 */
#include "engine/text_scan.h"

#include <algorithm>
#include <charconv>

namespace recollect {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator, so even an empty text yields one piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> NonEmptyLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const std::string_view line : Split(text, '\n')) {
    for (const std::string_view piece : Split(line, '\r')) {
      if (!piece.empty()) lines.push_back(piece);
    }
  }
  return lines;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For nothing but white space the search returns npos, and adding 1 wraps it to 0, which leaves
  // an empty view.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty pattern would match at the front forever. Inserted text is not searched again.
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is removed here; +-5 keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace recollect
