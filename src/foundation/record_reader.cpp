/*
 * Reads typed values out of a JSON document and remembers the first mismatch instead of stopping.
 * Each reader returns a usable value even then, so a caller can read a whole record and check
 * error() once at the end.
 */
#include "foundation/record_reader.h"

#include <fmt/core.h>

#include "engine/text_scan.h"

namespace recollect {
namespace {

/// Longer than any link that a browser takes. A text may be copied into many records.
constexpr std::size_t kLongestText = 8192;

}  // namespace

RecordReader::RecordReader(std::string_view text, Names names) : names_(names) {
  // On a parse failure the root is null, so later reads give defaults and the parser's message
  // stays.
  if (!Trim(text).empty()) root_ = Json::Parse(text, &error_).value_or(Json());
}

const Json& RecordReader::Member(const Json& object, std::string_view name) {
  Expect(object.IsObject(), object, "an object");
  return names_ == Names::Exact ? object[name] : object.MemberOfAnyCase(name);
}

const std::vector<Json>& RecordReader::List(const Json& value) {
  Expect(value.IsArray(), value, "an array");
  return value.Items();
}

std::string RecordReader::Text(const Json& value) {
  const auto text = value.AsString();
  Expect(text && text->size() <= kLongestText, value, "a text of a sane length");
  // A text over the limit is still returned; only error() tells that it was refused.
  return text.value_or("");
}

std::vector<std::string> RecordReader::Texts(const Json& value) {
  std::vector<std::string> texts;
  // A null item becomes an empty text and keeps its place.
  for (const Json& item : List(value)) texts.push_back(Text(item));
  return texts;
}

int RecordReader::Int(const Json& value) {
  Expect(value.AsInt().has_value(), value, "a 32-bit integer");
  return value.AsInt().value_or(0);
}

void RecordReader::Expect(bool matches, const Json& value, std::string_view kind) {
  // Null is let through, which is how absent members get their defaults.
  if (!matches && !value.IsNull() && error_.empty()) error_ = fmt::format("expected {}", kind);
}

}  // namespace recollect
