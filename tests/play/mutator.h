// Damages a well-formed text at random, in the ways that trip readers up.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/random.h"

namespace recollect {

/// With `onlyValues`, a JSON text is still likely to parse.
inline std::string Mutate(std::string text, Random& random, bool onlyValues = false) {
  using namespace std::string_view_literals;
  // The suffix keeps the length of each piece: "\0"sv is one character long, where a plain C
  // string would end before it. "\xD0" begins a two-byte UTF-8 character that may never be
  // completed.
  constexpr std::array kSplinters{
      "\""sv, ","sv,    "\n"sv,   "\r"sv,      "#"sv,        "-"sv,   "?"sv,      "&"sv,
      "="sv,  "%"sv,    "{"sv,    "}"sv,       "["sv,        "]"sv,   ":"sv,      "\\"sv,
      "\0"sv, "\xFF"sv, "\xD0"sv, "<color="sv, "</color>"sv, "../"sv, "\\ud800"sv};
  // Among them are both ends of a 32-bit integer, a whole number too long for 64 bits, and 1e308,
  // which fits a double but not a float.
  constexpr std::array kValues{"0"sv,
                               "-1"sv,
                               "1"sv,
                               "2147483647"sv,
                               "-2147483648"sv,
                               "99999999999999999999"sv,
                               "1e308"sv,
                               "-1e38"sv,
                               "0.5"sv,
                               "null"sv,
                               "true"sv,
                               "[]"sv,
                               "{}"sv,
                               "\"\""sv,
                               "[null]"sv,
                               "[[\"a\"]]"sv,
                               "\"x\""sv,
                               "\"asset:../x\""sv,
                               "\"file:///etc/passwd\""sv,
                               "\"%zz?&=\""sv,
                               ""sv};
  // Range leaves out its upper end, so the + 1 allows the place after the last character.
  // Inserting and erasing there are both valid, even in an empty text.
  const auto anyPlace = [&] {
    return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()) + 1));
  };

  // One to three changes, each made to the result of the one before, so places are drawn from the
  // current length.
  for (int changes = random.Range(1, 4); changes > 0; --changes) {
    const std::size_t at = anyPlace();
    const auto length = static_cast<std::size_t>(random.Range(1, 40));
    // -1 matches no case and goes to the default. Otherwise 0 to 3 damage the structure and the
    // other six numbers swap a value.
    switch (onlyValues ? -1 : random.Range(0, 10)) {
      case 0: text.erase(at, length); break;
      case 1: text.insert(at, random.Pick(kSplinters)); break;
      case 2: text.insert(at, text.substr(anyPlace(), length)); break;
      // Between 10 and 39 x 39 x 10 = 15,210 copies of one character, for readers that recurse or
      // reserve by length.
      case 3: text.insert(at, length * length * 10, random.Pick(kSplinters).front()); break;
      default: {
        // Most changes swap one value for another, so that the text still parses.
        const std::size_t before = text.find_first_of(":,", at);
        if (before == std::string::npos) break;
        std::size_t start = text.find_first_not_of(" \n", before + 1);
        // An object or a list is left alone, as cutting into it would unbalance the brackets.
        if (start == std::string::npos || text[start] == '{' || text[start] == '[') break;
        // In {"a": 12} the colon is at 4, so start is 6 and end is 8. A quote that is never closed
        // gives npos + 1, which is 0, and the test of end > start then drops the change. A bare
        // value with nothing after it gives npos, and replace stops at the end of the text.
        const std::size_t end =
            text[start] == '"' ? text.find('"', start + 1) + 1 : text.find_first_of(",}]\n", start);
        // After a comma the next string may be the name of a member, and a number in its place
        // would no longer parse.
        const bool isName = end < text.size() && text[end] == ':';
        if (end > start && !isName) text.replace(start, end - start, random.Pick(kValues));
      }
    }
  }
  return text;
}

}  // namespace recollect
