// Reads a remote document into records. What is absent or null takes its default, but a value of
// the wrong type spoils the whole document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json.h"

namespace recollect {

class RecordReader {
 public:
  enum class Names : std::uint8_t { Exact, AnyCase };

  /// An empty text is the document null.
  RecordReader(std::string_view text, Names names);

  const Json& root() const { return root_; }
  /// The first thing that was wrong; empty while all is well.
  const std::string& error() const { return error_; }

  const Json& Member(const Json& object, std::string_view name);
  const std::vector<Json>& List(const Json& value);
  std::string Text(const Json& value);
  std::vector<std::string> Texts(const Json& value);
  int Int(const Json& value);

 private:
  void Expect(bool matches, const Json& value, std::string_view kind);

  Names names_;
  std::string error_;
  Json root_;
};

}  // namespace recollect
