#include "host/painting/typeface.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "host/painting/bundled_assets.h"

namespace recollect {
namespace {

/// Large enough for whole pixels to be a fine measure.
constexpr int kMeasuringPixels = 1024;
constexpr std::size_t kMostWidthsKept = 20000;
/// Point sizes are whole numbers; at this resolution a point is one step.
constexpr unsigned kDpi = 72 / Typeface::kStepsPerPixel;
/// Room above the baseline for accented capitals, in ems.
constexpr float kHeadroom = 1.1f;

}  // namespace

class Typeface::Face {
 public:
  /// Reads the font from `file` for as long as it is open.
  Face(const std::string& file, int hinting) {
    if (TTF_Init() == 0) {
      font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())),
                            /*freesrc=*/1, kMeasuringPixels);
    }
    if (!font) throw std::runtime_error(std::string("cannot open a font: ") + TTF_GetError());
    TTF_SetFontHinting(font, hinting);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font = nullptr;
};

Typeface& Typeface::Of(Font font) {
  const auto bundled = [](const char* name) {
    std::optional<std::string> file = ReadBundledFile(AssetsFolder(), name);
    if (!file) throw std::runtime_error(std::string("cannot read the font ") + name);
    return std::move(*file);
  };
  if (font == Font::Code) {
    static Typeface code(bundled("fonts/Code.ttf"));
    return code;
  }
  static Typeface body(bundled("fonts/Body.ttf"));
  return body;
}

Typeface::Typeface(std::string file)
    : file_(std::move(file)),
      measuring_(std::make_unique<Face>(file_, TTF_HINTING_NONE)),
      // Hinted up and down only, so that a line is as wide in ems at every size.
      drawing_(std::make_unique<Face>(file_, TTF_HINTING_LIGHT_SUBPIXEL)) {
  int top = 0;
  TTF_GlyphMetrics32(measuring_->font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight_ = static_cast<float>(top) / kMeasuringPixels;
}

Typeface::~Typeface() = default;

float Typeface::Width(std::string_view text) {
  if (widths_.size() >= kMostWidthsKept) widths_.clear();
  const auto [entry, isNew] = widths_.try_emplace(std::string(text));
  if (isNew) {
    int pixels = 0;
    TTF_SizeUTF8(measuring_->font, entry->first.c_str(), &pixels, nullptr);
    entry->second = static_cast<float>(pixels) / kMeasuringPixels;
  }
  return entry->second;
}

Bitmap Typeface::Rasterise(std::string_view text, int size) {
  TTF_Font* font = drawing_->font;
  // Setting a size, even the same, drops the glyphs that the font has kept.
  if (std::exchange(drawingSize_, size) != size) TTF_SetFontSizeDPI(font, size, kDpi, kDpi);
  const std::optional<Bitmap> line = BitmapFromSurface(
      TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255}));
  if (!line) return {};

  // The same headroom in every font, and a clear row and column all round for smooth sampling.
  const int shift = Baseline(size) - TTF_FontAscent(font);
  Bitmap framed(line->width + 2, line->height + shift + 1);
  for (int y = std::max(0, 1 - shift); y < line->height; ++y) {
    std::copy_n(line->Row(y), line->width, framed.Row(y + shift) + 1);
  }
  return framed;
}

int Typeface::Baseline(int size) {
  return 1 + static_cast<int>(std::ceil(kHeadroom * static_cast<float>(size) / kStepsPerPixel));
}

}  // namespace recollect
