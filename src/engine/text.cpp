/*
 * Turns a marked text into coloured runs placed in a rectangle and paints them. Set and SetStyle
 * only drop the cached layout; LayOut rebuilds it when a size, an extent or a painting is asked
 * for. It tries font sizes, breaks lines at each, and hands every line to AddRuns, which cuts it
 * where the colour changes. Runs hold byte offsets into marked_.plain, so they are valid only
 * until the text changes.
 */
#include "engine/text.h"

#include <limits>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/screen_view.h"
#include "engine/text_scan.h"
#include "platform/host.h"

namespace recollect {
namespace {

/// From one baseline to the next, in ems.
constexpr float kLineAdvance = 1.22f;
constexpr float kBestFitStep = 0.5f;
/// Rounding must not make a text overflow a rectangle that was sized for it.
constexpr float kSlack = 0.05f;

// The first line is one em high and each further one adds an advance: three lines at size 10 take
// 10 * (1 + 2 * 1.22) = 34.4.
Vec2 ExtentOf(const std::vector<TextLine>& lines, float fontSize) {
  if (lines.empty()) return {0, 0};
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return {width, fontSize * (1 + kLineAdvance * static_cast<float>(lines.size() - 1))};
}

bool Fits(Vec2 extent, Vec2 room) {
  return extent.x <= room.x + kSlack && extent.y <= room.y + kSlack;
}

}  // namespace

Text::Text(const TextStyle& style, std::string text) {
  SetStyle(style);
  Set(std::move(text));
}

Text& Text::Set(std::string text) {
  if (text == text_) return *this;
  text_ = std::move(text);
  marked_ = ReadColorMarks(text_);
  // The marks are read and the old layout dropped before Changed is raised, so that a listener
  // that measures the text gets the new one.
  laidOutFor_.reset();
  MarkChanged();
  Changed.Raise();
  return *this;
}

Text& Text::SetStyle(const TextStyle& style) {
  SetColor(style.color);
  if (Change(style_, style)) laidOutFor_.reset();
  return *this;
}

// SetStyle also sets the graphic's colour, so the present one is passed along; otherwise a colour
// set since then, by a tween for instance, would be lost.
Text& Text::SetFontSize(float size) { return SetStyle(style_.Sized(size).Colored(color())); }

float Text::FittedSize() {
  LayOut(node().Size());
  return fittedSize_;
}

Vec2 Text::Extent() {
  LayOut(node().Size());
  return extent_;
}

// Measures at the full size and leaves the cached layout alone.
Vec2 Text::PreferredSize(float width) const {
  return ExtentOf(LinesAt(style_.size, width), style_.size);
}

bool Text::Overflows() { return !Fits(Extent(), node().Size()); }

std::vector<TextLine> Text::LinesAt(float fontSize, float width) const {
  Display& display = TheHost().display();
  // The same slack as in Fits. Without wrapping the limit is out of reach, so only line feeds
  // break the text.
  const float maxWidth = style_.wraps ? width + kSlack : std::numeric_limits<float>::max();
  return BreakLines(marked_.plain, maxWidth, [&](std::string_view piece) {
    return display.TextWidth(piece, style_.font) * fontSize;
  });
}

void Text::LayOut(Vec2 room) {
  // The room is the only key of the cache, so whatever else affects the lines must reset
  // laidOutFor_.
  if (laidOutFor_ == room) return;
  laidOutFor_ = room;

  const float smallest = style_.minSize > 0 ? std::min(style_.minSize, style_.size) : style_.size;
  std::vector<TextLine> lines;
  // With size 16 and minSize 12.3 this tries 16, 15.5 and so on to 12.5, then 12.3, where it stops
  // even if the text still overflows. Without a minSize the first try is the last.
  for (fittedSize_ = style_.size;; fittedSize_ = std::max(smallest, fittedSize_ - kBestFitStep)) {
    lines = LinesAt(fittedSize_, room.x);
    extent_ = ExtentOf(lines, fittedSize_);
    if (Fits(extent_, room) || fittedSize_ <= smallest) break;
  }

  runs_.clear();
  // The rectangle is centred on the origin with y pointing up. In a room 100 high, an extent of 40
  // aligned at 0.5 gives -50 + 30 + 40 = 20, so the text spans 20 to -20.
  float top = -room.y / 2 + (room.y - extent_.y) * style_.align.y + extent_.y;
  for (const TextLine& line : lines) {
    AddRuns(line, {-room.x / 2 + (room.x - line.width) * style_.align.x, top - fittedSize_});
    top -= fittedSize_ * kLineAdvance;
  }
}

void Text::AddRuns(const TextLine& line, Vec2 bottomLeft) {
  const auto widthOf = [this](std::string_view piece) {
    return TheHost().display().TextWidth(piece, style_.font) * fittedSize_;
  };
  const auto& marks = marked_.marks;
  // Marks are sorted by start, and the one before next gives the colour in force. On a line of
  // bytes 0 to 10 with red from 3 and none from 6, the runs are 0 to 3 plain, 3 to 6 red and 6 to
  // 10 plain.
  auto next = std::partition_point(marks.begin(), marks.end(),
                                   [&](const auto& mark) { return mark.start <= line.start; });
  for (std::size_t start = line.start; start < line.end; ++next) {
    const std::size_t end = next == marks.end() ? line.end : std::min(next->start, line.end);
    const std::string_view piece = std::string_view(marked_.plain).substr(start, end - start);
    // A host centres the ink of a run, so the spaces at its ends stay outside it.
    const std::string_view ink = Trim(piece);
    const auto lead = static_cast<std::size_t>(ink.data() - piece.data());
    const Rect area{bottomLeft.x + widthOf(piece.substr(0, lead)), bottomLeft.y, widthOf(ink),
                    fittedSize_};
    runs_.push_back({start + lead, ink.size(), area,
                     next == marks.begin() ? std::nullopt : std::prev(next)->color});
    bottomLeft.x += widthOf(piece);
    start = end;
    if (next == marks.end()) break;
  }
}

void Text::Paint(Painter& painter) {
  LayOut(painter.bounds().Size());
  const Color own = TintedColor();
  for (const Run& run : runs_) {
    const std::string_view piece = std::string_view(marked_.plain).substr(run.start, run.length);
    // A marked colour keeps its own hue but takes on the graphic's alpha, so that fading the text
    // fades its coloured parts too.
    painter.Add(run.area, run.color ? run.color->WithAlpha(run.color->a * own.a) : own,
                DrawText{piece, style_.font, fittedSize_});
  }
}

bool Text::Describe(SeenNode& seen) {
  if (marked_.plain.empty()) return false;
  seen.text = marked_.plain;
  seen.overflows = Overflows();
  return true;
}

}  // namespace recollect
