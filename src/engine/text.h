// Shows a text in its node's rectangle: wrapped, shrunk to fit where allowed, and coloured in parts
// by `<color=#RRGGBBAA>` ... `</color>`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/box.h"
#include "engine/graphic.h"
#include "engine/signal.h"
#include "engine/text_layout.h"

namespace recollect {

struct TextStyle {
  float size = 16;
  /// Best fit: when above 0, the text shrinks down to this size until it fits.
  float minSize = 0;
  Color color{0, 0, 0};
  Vec2 align = anchor::kCentre;
  Font font = Font::Body;
  bool wraps = true;

  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr TextStyle Colored(Color other) const { return With(&TextStyle::color, other); }
  constexpr TextStyle Aligned(Vec2 other) const { return With(&TextStyle::align, other); }
  constexpr TextStyle Sized(float other) const { return With(&TextStyle::size, other); }
  constexpr TextStyle OnOneLine() const { return With(&TextStyle::wraps, false); }
  bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
 public:
  explicit Text(const TextStyle& style = {}, std::string text = "");

  const std::string& text() const { return text_; }
  Text& Set(std::string text);
  const TextStyle& style() const { return style_; }
  Text& SetStyle(const TextStyle& style);
  Text& SetFontSize(float size);

  /// The size that best fit has chosen for the present rectangle.
  float FittedSize();
  /// The room that the text takes in the present rectangle.
  Vec2 Extent();
  /// The room that it would take at its full size if it were wrapped at that width.
  Vec2 PreferredSize(float width) const;
  bool Overflows();

  /// For what sizes itself by the text.
  Signal<> Changed;

  void Paint(Painter& painter) override;
  bool Describe(SeenNode& seen) override;

 private:
  /// A stretch of one line in one colour.
  struct Run {
    std::size_t start;
    std::size_t length;
    Rect area;
    std::optional<Color> color;
  };

  std::vector<TextLine> LinesAt(float fontSize, float width) const;
  void LayOut(Vec2 room);
  void AddRuns(const TextLine& line, Vec2 bottomLeft);

  std::string text_;
  MarkedText marked_;
  TextStyle style_;

  std::optional<Vec2> laidOutFor_;
  std::vector<Run> runs_;
  float fittedSize_ = 0;
  Vec2 extent_{0, 0};
};

}  // namespace recollect
