// Reads JSON that cannot be trusted. Nothing here throws, and asking a value for what it is not
// gives nothing:
//
//     if (const auto json = Json::Parse(text)) delay = (*json)["delay"].AsInt().value_or(0);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recollect {

class Json {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{1024} * 1024;
  static constexpr std::size_t kMaxDepth = 64;

  /// Nothing for a text that is malformed, too long or nested too deeply; `error` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  std::optional<bool> AsBool() const;
  /// A whole number that fits in 32 bits.
  std::optional<int> AsInt() const;
  /// Any number that a float can hold.
  std::optional<float> AsFloat() const;
  std::optional<std::string> AsString() const;

  /// The elements of an array; none for any other value.
  const std::vector<Json>& Items() const;
  /// The member of that name, or null. Of a repeated name the last counts.
  const Json& operator[](std::string_view name) const;
  /// The same, but failing an exact match, a member whose name differs only in case.
  const Json& MemberOfAnyCase(std::string_view name) const;

 private:
  class Builder;
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

  const Json* FindMember(std::string_view name, bool anyCase) const;

  Kind kind_ = Kind::Null;
  double number_ = 0;
  std::string text_;
  std::string name_;  ///< As a member of an object.
  std::vector<Json> children_;
};

}  // namespace recollect
