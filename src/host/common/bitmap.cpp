/*
 * Turns SDL surfaces into premultiplied pixels, and shrinks, greys and saves bitmaps.
 * DecodePicture detects the format, has SDL_image load it and gives the surface to
 * BitmapFromSurface, which frees it on every path. Shrunk runs one horizontal pass twice; as each
 * pass also transposes, the second handles the height and restores the orientation.
 */
#include "host/common/bitmap.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <memory>

#include "host/common/blend.h"

namespace recollect {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shrinks the rows to `width` and turns them into columns; done twice, it shrinks both ways.
Bitmap ShrunkAndTransposed(const Bitmap& source, int width) {
  Bitmap result(source.height, width);
  // From 5 columns to 2 the span is 2.5: the first result takes columns 0, 1 and half of 2 with
  // weights 0.4, 0.4 and 0.2, the second takes the rest with 0.2, 0.4 and 0.4.
  const float span = static_cast<float>(source.width) / static_cast<float>(width);
  std::vector<float> weights;
  for (int x = 0; x < width; ++x) {
    const float from = static_cast<float>(x) * span;
    const int first = static_cast<int>(from);
    weights.clear();
    for (int i = first; i < source.width && static_cast<float>(i) < from + span; ++i) {
      const auto left = static_cast<float>(i);
      weights.push_back((std::min(left + 1, from + span) - std::max(left, from)) / span);
    }
    for (int y = 0; y < source.height; ++y) {
      const Pixel* pixel = source.Row(y) + first;
      // Starting at a half makes the later cut to a whole number round to the nearest.
      std::array<float, 4> sum{0.5f, 0.5f, 0.5f, 0.5f};
      for (const float weight : weights) {
        for (int c = 0; c < 4; ++c) sum[c] += weight * static_cast<float>(*pixel >> 8 * c & 0xFF);
        ++pixel;
      }
      Pixel mean = 0;
      for (int c = 0; c < 4; ++c) mean |= std::min(static_cast<int>(sum[c]), 0xFF) << 8 * c;
      result.Row(x)[y] = mean;
    }
  }
  return result;
}

}  // namespace

std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface) {
  const Surface original(surface, SDL_FreeSurface);
  if (!original) return std::nullopt;
  const Surface plain(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0),
                      SDL_FreeSurface);
  if (!plain || plain->w == 0 || plain->h == 0) return std::nullopt;
  Bitmap bitmap(plain->w, plain->h);
  const auto* row = static_cast<const Pixel*>(plain->pixels);
  // SDL may pad its rows, so the step is the pitch, counted in pixels, and not the width.
  for (int y = 0; y < bitmap.height; ++y, row += plain->pitch / sizeof(Pixel)) {
    std::transform(row, row + bitmap.width, bitmap.Row(y),
                   [](Pixel pixel) { return Faded(pixel | kOpaque, AlphaOf(pixel)); });
  }
  return bitmap;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  SDL_Surface* surface = nullptr;
  // The format checks put the stream back where it was, so the loader reads from the start. Any
  // other format leaves the surface null, and the result is nothing.
  if (IMG_isPNG(stream)) {
    surface = IMG_LoadPNG_RW(stream);
  } else if (IMG_isJPG(stream)) {
    surface = IMG_LoadJPG_RW(stream);
  }
  SDL_RWclose(stream);
  return BitmapFromSurface(surface);
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  // The surface borrows the bitmap's pixels without a copy. SDL asks for a mutable pointer, but
  // saving only reads through it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
          bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Bitmap Shrunk(const Bitmap& source, int width, int height) {
  return ShrunkAndTransposed(ShrunkAndTransposed(source, width), height);
}

void MakeGrey(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // The weights add up to 256, so the shift by 8 brings the sum back to 0 to 255: white gives
    // 255 * 256 >> 8 = 255. The multiplication then copies the grey into all three channels.
    const Pixel luma =
        (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF));
    pixel = (pixel & kOpaque) | (luma >> 8) * 0x010101;
  }
}

}  // namespace recollect
