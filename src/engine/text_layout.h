// Reads the colour marks of a text and breaks it into lines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace recollect {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common English colour name.
std::optional<Color> ParseColor(std::string_view text);
/// "RRGGBBAA".
std::string ToHex(Color color);

/// A text with its `<color=...>` and `</color>` marks taken out and noted beside it.
struct MarkedText {
  struct Mark {
    std::size_t start = 0;       ///< The byte of `plain` from which it holds.
    std::optional<Color> color;  ///< None goes back to the text's own colour.
  };

  std::string plain;
  std::vector<Mark> marks;
};

/// Whatever is not a well-formed mark stays in the text.
MarkedText ReadColorMarks(std::string_view text);

struct TextLine {
  std::size_t start = 0;
  std::size_t end = 0;
  float width = 0;
};

using MeasureText = std::function<float(std::string_view)>;

/// Breaks at line feeds, and after spaces and hyphens where a line would grow wider than
/// `maxWidth`. A word that is too wide by itself stays whole.
std::vector<TextLine> BreakLines(std::string_view plain, float maxWidth,
                                 const MeasureText& measure);

}  // namespace recollect
