/*
 * Turns a JSON text into a tree of values and reads it leniently. Parse feeds nlohmann's event
 * parser into a Builder, which hangs each value on the innermost open container. A lookup that
 * finds nothing returns one shared null, which answers further lookups the same way, so chained
 * reads need no checks between them.
 */
#include "foundation/json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace recollect {
namespace {

const Json kNull;

// Takes unsigned char because std::tolower is undefined for most negative values, which a byte
// above 127 would be as a signed char.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

/// Builds the tree from the parser's events, which lets it stop at the depth limit.
class Json::Builder : public nlohmann::json::json_sax_t {
 public:
  Json root;
  std::string error;

  bool null() override { return Add(Kind::Null); }
  bool boolean(bool value) override { return Add(Kind::Bool, value ? 1 : 0); }
  bool number_integer(std::int64_t value) override {
    // A double holds every whole number only up to 2^53, so 9007199254740993 becomes
    // 9007199254740992.
    return Add(Kind::Number, static_cast<double>(value));
  }
  bool number_unsigned(std::uint64_t value) override {
    return Add(Kind::Number, static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*written*/) override {
    return Add(Kind::Number, value);
  }
  bool string(std::string& value) override { return Add(Kind::String, 0, std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool key(std::string& name) override {
    name_ = std::move(name);
    return true;
  }
  bool start_object(std::size_t /*size*/) override { return Add(Kind::Object); }
  bool start_array(std::size_t /*size*/) override { return Add(Kind::Array); }
  bool end_object() override { return end_array(); }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::json::exception& /*cause*/) override {
    error = "not valid JSON at byte " + std::to_string(position);
    return false;
  }

 private:
  bool Add(Kind kind, double number = 0, std::string text = "") {
    Json& value = open_.empty() ? root : open_.back()->children_.emplace_back();
    value.kind_ = kind;
    value.number_ = number;
    value.text_ = std::move(text);
    // Taking the name also clears it, so the elements of an array do not inherit the array's own
    // key.
    value.name_ = std::exchange(name_, {});
    if (value.IsArray() || value.IsObject()) open_.push_back(&value);
    // The 65th open container fails here, and returning false makes the parser stop.
    if (open_.size() > kMaxDepth) error = "nested too deeply";
    return error.empty();
  }

  // The containers still open, outermost first. The pointers stay valid because only the innermost
  // container's children grow, and by then those children are closed and no longer listed here.
  std::vector<Json*> open_;
  std::string name_;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Builder builder;
  if (text.size() > kMaxBytes) {
    builder.error = "too long";
  } else if (nlohmann::json::sax_parse(text, &builder)) {
    return std::move(builder.root);
  }
  if (error) *error = builder.error;
  return std::nullopt;
}

std::optional<bool> Json::AsBool() const {
  if (kind_ != Kind::Bool) return std::nullopt;
  return number_ != 0;
}

std::optional<int> Json::AsInt() const {
  using Limits = std::numeric_limits<int>;
  // 3.0 passes and 3.5 does not. The range is checked before the cast, which is undefined for a
  // value outside int.
  if (kind_ != Kind::Number || number_ != std::trunc(number_) || number_ < Limits::min() ||
      number_ > Limits::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number_);
}

std::optional<float> Json::AsFloat() const {
  if (kind_ != Kind::Number || std::abs(number_) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(number_);
}

std::optional<std::string> Json::AsString() const {
  if (kind_ != Kind::String) return std::nullopt;
  return text_;
}

// An object keeps its members in children_ too, so without the check they would pass for array
// elements.
const std::vector<Json>& Json::Items() const { return IsArray() ? children_ : kNull.children_; }

const Json& Json::operator[](std::string_view name) const {
  const Json* member = FindMember(name, false);
  return member ? *member : kNull;
}

const Json& Json::MemberOfAnyCase(std::string_view name) const {
  const Json* member = FindMember(name, false);
  // In {"id":1,"ID":2} the name "id" gives 1 by its exact match, while "Id" gets here and gives 2,
  // the last that fits.
  if (!member) member = FindMember(name, true);
  return member ? *member : kNull;
}

const Json* Json::FindMember(std::string_view name, bool anyCase) const {
  if (!IsObject()) return nullptr;
  const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](const Json& member) {
    const std::string& own = member.name_;
    return anyCase ? std::equal(own.begin(), own.end(), name.begin(), name.end(), SameLetter)
                   : own == name;
  });
  return found == children_.rend() ? nullptr : &*found;
}

}  // namespace recollect
