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
};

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
