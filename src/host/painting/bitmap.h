// Pixels in memory: the screen, a decoded picture or a rasterised line of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

struct SDL_Surface;

namespace recollect {

/// 0xAARRGGBB with premultiplied alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

/// Of a row of a bitmap, the columns from `first` to before `end`: every pixel outside them is
/// wholly transparent. A row that is transparent throughout has its `first` beyond its `end`.
struct Ink {
  int first = 0;
  int end = 0;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Vec2 Size() const { return {width, height}; }
  Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  /// Each row's ink, once `MeasureInk` has found it, for as long as the pixels do not change; empty
  /// before.
  std::vector<Ink> ink;
};

/// Of the columns from `from` to before `end` in two rows, or in one given twice, those from the
/// first to the last that are not transparent in both; a `first` beyond the `end` where all are.
inline Ink FindInk(const Pixel* upper, const Pixel* lower, int from, int end) {
  int first = from;
  while (first < end && upper[first] == 0 && lower[first] == 0) ++first;
  if (first >= end) return {end, from};
  while (upper[end - 1] == 0 && lower[end - 1] == 0) --end;
  return {first, end};
}

/// Fills `ink`: a picture that no longer changes need not be searched for its ink at each paint.
void MeasureInk(Bitmap& bitmap);

/// Takes over the surface and frees it; nothing when it is null.
std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface);

/// Decodes the bytes of a PNG or JPEG file.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
/// For opaque bitmaps. False when the file could not be written.
bool WritePng(const Bitmap& bitmap, const std::string& path);

/// A smaller copy in which each pixel is the mean of the area that it covers.
Bitmap Shrunk(const Bitmap& source, int width, int height);
void MakeGrey(Bitmap& bitmap);

}  // namespace recollect
