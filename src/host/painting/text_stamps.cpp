/*
 * Rasterises lines of text, caches them by font, size and text, and sets each in the middle of its
 * item's box. `BeginFrame` makes the sizes noted so far the last frame's, `IsResizing` compares
 * with those and notes the new ones, and its answer is handed to `StampOf`, which picks the exact
 * size or a fixed one.
 */
#include "host/painting/text_stamps.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

#include "host/painting/typeface.h"

namespace recollect {
namespace {

constexpr std::size_t kCacheBytes = 6 << 20;
constexpr float kSteps = Typeface::kStepsPerPixel;
constexpr float kSmallestEm = 4;
constexpr float kLargestEm = 512;

/// The em in pixels, along the axis that is stretched most.
float EmPixels(const DrawText& text, const Transform& transform) {
  return text.fontSize * std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
}

int ToSize(float emPixels) {
  return static_cast<int>(std::lround(std::clamp(emPixels, kSmallestEm, kLargestEm) * kSteps));
}

/// The next larger of two sizes to each doubling.
float NextFixedEm(float emPixels) { return std::exp2(std::ceil(2 * std::log2(emPixels)) / 2); }

/// Whether a bitmap would only be moved, as near as makes no difference.
bool IsPixelForPixel(const Transform& transform) {
  // Rounding to whole steps can leave the scale slightly off 1.
  constexpr float kTolerance = 0.01f;
  return IsUpright(transform) && std::abs(transform.xAxis.x - 1) < kTolerance &&
         std::abs(transform.yAxis.y - 1) < kTolerance;
}

}  // namespace

TextStamps::TextStamps() : lines_(kCacheBytes) {}

void TextStamps::BeginFrame() {
  lines_.Trim();
  // The lists keep their memory from frame to frame.
  std::swap(lastFrame_, thisFrame_);
  thisFrame_.clear();
  // `IsResizing` searches this list by halves, which needs it sorted.
  std::sort(lastFrame_.begin(), lastFrame_.end());
}

bool TextStamps::IsResizing(const DrawText& text, const Transform& transform) {
  const std::size_t line = std::hash<std::string_view>()(text.text);
  const int size = ToSize(EmPixels(text, transform));
  thisFrame_.emplace_back(line, size);
  // No size is below the smallest int, so this finds the line's first entry.
  const auto first = std::lower_bound(lastFrame_.begin(), lastFrame_.end(),
                                      std::pair{line, std::numeric_limits<int>::min()});
  const bool seen = first != lastFrame_.end() && first->first == line;
  // If a text stood at sizes 20 and 30, it is resizing at 25 but not at 30. A text that is new is
  // not resizing.
  return seen && !std::binary_search(first, lastFrame_.end(), std::pair{line, size});
}

std::optional<Stamp> TextStamps::StampOf(const DrawItem& item, const DrawText& text,
                                         bool resizing) {
  const float em = EmPixels(text, item.transform);
  // Written this way round to turn away NaN as well.
  if (!(em > 0)) return std::nullopt;
  const bool exact = !resizing && IsUpright(item.transform);
  // An em of 20 pixels takes the fixed size 2^4.5 = 22.6, and so does any other above 16 * 1.41 up
  // to that.
  const int size = ToSize(exact ? em : NextFixedEm(em));
  Typeface& typeface = Typeface::Of(text.font);
  const std::string key = fmt::format("{} {} {}", static_cast<int>(text.font), size, text.text);
  const Bitmap* line = lines_.Find(key);
  if (!line) line = &lines_.Add(key, typeface.Rasterise(text.text, size));
  if (line->pixels.empty()) return std::nullopt;

  const float unitsPerPixel = text.fontSize * kSteps / static_cast<float>(size);
  // Centres the capitals: in a box 40 high with capitals of 14, the baseline is at 27 and their
  // tops at 13.
  const Vec2 middleOfBaseline{item.size.x / 2,
                              (item.size.y + typeface.capHeight() * text.fontSize) / 2};
  const Vec2 sameInBitmap{line->Size().x / 2, Typeface::Baseline(size)};
  Transform toScreen = item.transform * Transform{{unitsPerPixel, 0},
                                                  {0, unitsPerPixel},
                                                  middleOfBaseline - sameInBitmap * unitsPerPixel};
  if (exact && IsPixelForPixel(toScreen)) {
    // Measured from the middle, so that what the dropped scale changes is shared by both ends.
    toScreen = {.origin = glm::round(toScreen(sameInBitmap) - sameInBitmap)};
  }
  return Stamp{toScreen, line->Size(), item.color, {}, line, Rect::Between({0, 0}, line->Size())};
}

}  // namespace recollect
