// Draws one colour glyph into a PNG: bake-glyph FONT GLYPH FILE.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>

namespace {

/// The colour font holds bitmaps of this one size.
constexpr int kPointSize = 109;
constexpr int kGlyphWidth = 136;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsBlank(const SDL_Surface& surface) {
  const auto* pixels = static_cast<const Uint32*>(surface.pixels);
  const int count = surface.h * surface.pitch / static_cast<int>(sizeof(Uint32));
  for (int i = 0; i < count; ++i) {
    if ((pixels[i] & surface.format->Amask) != 0) return false;
  }
  return true;
}

/// Returns what went wrong, or null.
const char* Bake(const char* fontFile, const char* glyph, const char* pictureFile) {
  const Font font(TTF_OpenFont(fontFile, kPointSize), TTF_CloseFont);
  if (!font) return TTF_GetError();

  // A character that the font lacks comes out blank, and a sequence that it cannot join comes out
  // as several pictures side by side.
  const Surface picture(TTF_RenderUTF8_Blended(font.get(), glyph, {255, 255, 255, 255}),
                        SDL_FreeSurface);
  if (!picture || picture->w != kGlyphWidth || IsBlank(*picture)) {
    return "the font has no single picture for this glyph";
  }
  return IMG_SavePNG(picture.get(), pictureFile) == 0 ? nullptr : IMG_GetError();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: bake-glyph FONT GLYPH FILE\n", stderr);
    return 2;
  }
  const char* error = TTF_Init() == 0 ? Bake(argv[1], argv[2], argv[3]) : TTF_GetError();
  if (error != nullptr) std::fprintf(stderr, "%s\n", error);
  TTF_Quit();
  return error == nullptr ? 0 : 1;
}
