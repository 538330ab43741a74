/*
 * Parses colours, strips colour marks from a text and wraps what is left by a width function that
 * the caller supplies. ReadColorMarks yields the plain text with marks given as byte positions in
 * it, and BreakLines yields lines as byte ranges of a plain text, so both can be matched by
 * offset. Nothing here keeps state between calls.
 */
#include "engine/text_layout.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace recollect {
namespace {

constexpr std::string_view kOpenMark = "<color=";
constexpr std::string_view kCloseMark = "</color>";
// Bounds the search for the closing bracket, which keeps reading linear even in a text full of
// unfinished marks. The bracket itself must lie within these bytes.
constexpr std::size_t kLongestColorValue = 16;

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr auto kNamedColors = std::to_array<NamedColor>({
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"pink", 0xFFC0CB},     {"purple", 0x800080},    {"red", 0xFF0000},
    {"silver", 0xC0C0C0},  {"teal", 0x008080},     {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
});

std::optional<Color> ParseHexColor(std::string_view digits) {
  const std::size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  // Up to four digits means one per channel: F80 gives 1, 8 / 15 and 0, and alpha stays 1 when no
  // digit sets it.
  const std::size_t width = count > 4 ? 2 : 1;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * width < count; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // The parser must have used every digit of the channel; it stops early at anything that is not
    // hexadecimal.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::size_t WithoutTrailingSpaces(std::string_view text, std::size_t start, std::size_t end) {
  while (end > start && text[end - 1] == ' ') --end;
  return end;
}

/// The end of the word at `start`, with the hyphen or spaces after which a line may break.
std::size_t EndOfWord(std::string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && text[end] != ' ') {
    // A hyphen that opens a word does not end it, so -5 stays whole, while well-known yields well-
    // first. At least one byte is passed each time, which lets the caller's loop end.
    if (text[end++] == '-' && end > start + 1) break;
  }
  while (end < text.size() && text[end] == ' ') ++end;
  return end;
}

/// Breaks the bytes of `text` from `start` on, which hold no line feed.
void BreakParagraph(std::string_view text, std::size_t start, float maxWidth,
                    const MeasureText& measure, std::vector<TextLine>& lines) {
  const auto lineOf = [&](std::size_t first, std::size_t last) {
    const std::size_t end = WithoutTrailingSpaces(text, first, last);
    return TextLine{first, end, measure(text.substr(first, end - first))};
  };
  TextLine line = lineOf(start, text.size());
  if (line.width > maxWidth) {
    line = {start, start, 0};
    for (std::size_t word = start; word < text.size(); word = EndOfWord(text, word)) {
      const TextLine longer = lineOf(line.start, EndOfWord(text, word));
      // An empty line takes the next word however wide it is. With letters and spaces 1 wide and a
      // limit of 5, aa bb cc first grows to aa bb, then cc would make it 8, so the line is stored
      // and cc starts the next one.
      if (longer.width <= maxWidth || line.end == line.start) {
        line = longer;
      } else {
        lines.push_back(line);
        line = lineOf(word, EndOfWord(text, word));
      }
    }
  }
  lines.push_back(line);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  // Only the given text is lowered, so the names in the table must be in lower case.
  const auto sameLetter = [](char a, unsigned char b) { return a == std::tolower(b); };
  for (const auto& [name, rgb] : kNamedColors) {
    if (std::equal(name.begin(), name.end(), text.begin(), text.end(), sameLetter)) return Rgb(rgb);
  }
  return std::nullopt;
}

std::string ToHex(Color color) {
  const auto byte = [](float channel) {
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
  };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a));
}

MarkedText ReadColorMarks(std::string_view text) {
  MarkedText marked;
  // A stack of the colours in force, with the text's own at the bottom, which is never popped. Red
  // around a, blue around a nested b, then c inside red and d outside give abcd with marks at 0
  // red, 1 blue, 2 red and 3 none.
  std::vector<std::optional<Color>> open{std::nullopt};
  while (!text.empty()) {
    std::size_t markLength = 0;
    if (text.starts_with(kCloseMark) && open.size() > 1) {
      open.pop_back();
      markLength = kCloseMark.size();
    } else if (text.starts_with(kOpenMark)) {
      const std::string_view rest = text.substr(kOpenMark.size(), kLongestColorValue);
      const std::size_t end = rest.find('>');
      // Without a closing bracket the value may still parse as a colour, so end is tested as well.
      if (const auto color = ParseColor(rest.substr(0, end)); color && end != std::string::npos) {
        open.push_back(color);
        markLength = kOpenMark.size() + end + 1;
      }
    }
    if (markLength > 0) {
      marked.marks.push_back({marked.plain.size(), open.back()});
    } else if (text.front() != '\r') {
      marked.plain += text.front();
    }
    text.remove_prefix(std::max<std::size_t>(markLength, 1));
  }
  return marked;
}

std::vector<TextLine> BreakLines(std::string_view plain, float maxWidth,
                                 const MeasureText& measure) {
  std::vector<TextLine> lines;
  // An empty text has no lines, and a line feed at the very end adds none, but one in between
  // leaves an empty line: a, two line feeds and b make three.
  for (std::size_t start = 0; start < plain.size();) {
    const std::size_t end = std::min(plain.find('\n', start), plain.size());
    // Cut only at its end, so that offsets still count from the start of the whole text.
    BreakParagraph(plain.substr(0, end), start, maxWidth, measure, lines);
    start = end + 1;
  }
  return lines;
}

}  // namespace recollect
