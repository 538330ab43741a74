#include "host/painting/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <cmath>
#include <memory>
#include <optional>

#include "host/common/loaded_library.h"
#include "host/painting/blend.h"

namespace recollect {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_image, for the JPEG pictures that arrive from outside and for writing PNG files: loaded by
/// the first of them, since a launch needs neither.
struct Images {
  /// Null where the library is missing.
  static const Images* Load();

  decltype(&IMG_isJPG) isJpg = nullptr;
  decltype(&IMG_LoadJPG_RW) loadJpg = nullptr;
  decltype(&IMG_SavePNG) savePng = nullptr;
};

const Images* Images::Load() {
  static const std::optional<Images> loaded = []() -> std::optional<Images> {
    const LoadedLibrary library("libSDL2_image-2.0.so.0");
    Images images;
    if (library.Find(images.isJpg, "IMG_isJPG") && library.Find(images.loadJpg, "IMG_LoadJPG_RW") &&
        library.Find(images.savePng, "IMG_SavePNG")) {
      return images;
    }
    return std::nullopt;
  }();
  return loaded ? &*loaded : nullptr;
}

/// The weights of the pixels that make up one pixel of a smaller copy add up to this.
constexpr int kWholeWeight = 256;
/// So many rows are shrunk together, which keeps both pictures in the processor's cache.
constexpr int kRowsAtOnce = 32;

/// The four channels are summed at once, each in 16 bits of its own.
Pixel WeightedMean(const Pixel* pixel, const std::vector<int>& weights) {
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FF;
  std::uint64_t sum = 0x0080008000800080;  // Rounds to the nearest.
  for (const int weight : weights) {
    const std::uint64_t channels = *pixel++;
    sum += ((channels | channels << 24) & kLanes) * weight;
  }
  sum = sum >> 8 & kLanes;
  return static_cast<Pixel>(sum | sum >> 24);
}

/// Shrinks the rows to `width` and turns them into columns; done twice, it shrinks both ways.
Bitmap ShrunkAndTransposed(const Bitmap& source, int width) {
  // Lengths are in parts of which a source pixel has `width` and a result pixel `source.width`.
  std::vector<std::vector<int>> weights(width);
  for (int x = 0; x < width; ++x) {
    const int from = x * source.width;
    int given = 0;
    for (int i = from / width; i * width < from + source.width; ++i) {
      const int covered = std::min((i + 1) * width - from, source.width);
      given += weights[x].emplace_back(covered * kWholeWeight / source.width - given);
    }
  }

  Bitmap result(source.height, width);
  for (int top = 0; top < source.height; top += kRowsAtOnce) {
    const int bottom = std::min(top + kRowsAtOnce, source.height);
    for (int x = 0; x < width; ++x) {
      const int first = x * source.width / width;
      for (int y = top; y < bottom; ++y) {
        result.Row(x)[y] = WeightedMean(source.Row(y) + first, weights[x]);
      }
    }
  }
  return result;
}

Pixel Premultiplied(Pixel straight) { return Faded(straight | kOpaque, AlphaOf(straight)); }

/// Not through SDL_image, which lets libpng print its complaints about a file to standard error.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // However the read ends, such as with no memory for the pixels, libpng's own memory goes too.
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
  png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
  return bitmap;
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
  for (int y = 0; y < bitmap.height; ++y, row += plain->pitch / sizeof(Pixel)) {
    std::transform(row, row + bitmap.width, bitmap.Row(y), Premultiplied);
  }
  return bitmap;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  // SDL keeps an error text for each thread, and frees it only for threads of its own making.
  thread_local const struct ErrorTextKeeper {
    ~ErrorTextKeeper() { SDL_TLSCleanup(); }
  } keeper;
  const Images* images = Images::Load();
  if (!images) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  SDL_Surface* surface = images->isJpg(stream) ? images->loadJpg(stream) : nullptr;
  SDL_RWclose(stream);
  return BitmapFromSurface(surface);
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
          bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  const Images* images = Images::Load();
  return images && surface && images->savePng(surface.get(), path.c_str()) == 0;
}

Bitmap Shrunk(const Bitmap& source, int width, int height) {
  return ShrunkAndTransposed(ShrunkAndTransposed(source, width), height);
}

void MeasureInk(Bitmap& bitmap) {
  bitmap.ink.resize(static_cast<std::size_t>(bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = bitmap.Row(y);
    bitmap.ink[static_cast<std::size_t>(y)] = FindInk(row, row, 0, bitmap.width);
  }
}

void MakeGrey(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    const Pixel luma =
        (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF));
    pixel = (pixel & kOpaque) | (luma >> 8) * 0x010101;
  }
}

}  // namespace recollect
