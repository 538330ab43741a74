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
constexpr int kFramesToKeepOriginal = 30;

constexpr glm::ivec2 kFullSize{0, 0};

std::string KeyOf(std::string_view name, glm::ivec2 level, bool greyscale) {
  return fmt::format("{} {} {:d} {}", level.x, level.y, greyscale, name);
}

}  // namespace

SpriteStamps::SpriteStamps(const BundledAssets& assets)
    : assets_(assets),
      pictures_(kCacheBytes),
      loader_([&assets](const std::string& name) { return assets.DecodeBundledPicture(name); }) {}

void SpriteStamps::BeginFrame() {
  AdoptDecodedPictures();
  DropSpentOriginals();
  pictures_.Trim();
}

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
  if (assets_.IsBundledPicture(name) && !pictures_.Find(KeyOf(name, kFullSize, false))) {
    loader_.Request(std::string(name));
  }
}

void SpriteStamps::AdoptDecodedPictures() {
  for (auto& [name, picture] : loader_.TakeDecoded()) {
    const std::string key = KeyOf(name, kFullSize, false);
    if (!pictures_.Find(key)) pictures_.Add(key, std::move(picture));
  }
}

void SpriteStamps::DropSpentOriginals() {
  for (auto spent = spentOriginals_.begin(); spent != spentOriginals_.end();) {
    if (--spent->second > 0) {
      ++spent;
    } else {
      pictures_.Erase(KeyOf(spent->first, kFullSize, false));
      spent = spentOriginals_.erase(spent);
    }
  }
}

const Bitmap& SpriteStamps::Picture(std::string_view name, glm::ivec2 level, bool greyscale) {
  const std::string key = KeyOf(name, level, greyscale);
  if (const Bitmap* cached = pictures_.Find(key)) return *cached;
  loader_.Settle(std::string(name));
  AdoptDecodedPictures();
  if (const Bitmap* adopted = pictures_.Find(key)) return *adopted;

  Bitmap picture;
  if (greyscale) {
    picture = Picture(name, level, false);
    MakeGrey(picture);
  } else if (level != kFullSize) {
    if (spentOriginals_.contains(name) || !pictures_.Find(KeyOf(name, kFullSize, false))) {
      spentOriginals_[std::string(name)] = kFramesToKeepOriginal;
    }
    const Bitmap& full = Picture(name, kFullSize, false);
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
