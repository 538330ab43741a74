#include "host/common/sprite_stamps.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

#include "engine/log.h"

namespace recollect {
namespace {

constexpr std::size_t kCacheBytes = 32 << 20;
/// The copy keeps from this to 1.4 times this many pixels for each on the screen: with fewer it
/// would blur, and from two on it would alias.
constexpr float kLeastDensity = 1.3f;
constexpr float kLastLevel = 16;

}  // namespace

SpriteStamps::SpriteStamps(const BundledAssets& assets) : assets_(assets), pictures_(kCacheBytes) {}

std::optional<Stamp> SpriteStamps::StampOf(const DrawItem& item, const DrawSprite& sprite) {
  const std::optional<Vec2> fullSize = assets_.SpriteSize(sprite.name);
  if (!fullSize || sprite.source.IsEmpty()) return std::nullopt;
  const Vec2 shown =
      item.size * Vec2{glm::length(item.transform.xAxis), glm::length(item.transform.yAxis)};
  const Vec2 density = *fullSize * sprite.source.Size() / shown;
  const glm::ivec2 level = glm::clamp(2.0f * glm::log2(density / kLeastDensity), 0.0f, kLastLevel);
  const Bitmap& picture = Picture(sprite.name, level, sprite.greyscale);
  if (picture.pixels.empty()) return std::nullopt;
  const Transform toPixels{{picture.width, 0}, {0, picture.height}};
  return Stamp{item.transform,          item.size, item.color,
               {.sweep = sprite.sweep}, &picture,  toPixels.Bounds(sprite.source)};
}

void SpriteStamps::Prepare(std::string_view name) {
  if (!assets_.SpriteSize(name)) return;
  Picture(name, {0, 0}, false);
  pictures_.Trim();
}

const Bitmap& SpriteStamps::Picture(std::string_view name, glm::ivec2 level, bool greyscale) {
  const std::string key = fmt::format("{} {} {:d} {}", level.x, level.y, greyscale, name);
  if (const Bitmap* cached = pictures_.Find(key)) return *cached;

  Bitmap picture;
  if (greyscale) {
    picture = Picture(name, level, false);
    MakeGrey(picture);
  } else if (level != glm::ivec2{0, 0}) {
    const Bitmap& full = Picture(name, {0, 0}, false);
    const glm::ivec2 size = glm::ceil(full.Size() * glm::exp2(Vec2(level) / -2.0f));
    if (!full.pixels.empty()) picture = Shrunk(full, size.x, size.y);
  } else if (auto loaded = assets_.LoadPicture(name)) {
    picture = std::move(*loaded);
  } else {
    LogError("Cannot decode the picture \"{}\"", name);
  }
  return pictures_.Add(key, std::move(picture));
}

}  // namespace recollect
