/*
 * Turns sprites into stamps that point at cached copies, shrunk separately along each side to suit
 * the size on the screen. BeginFrame comes first in a frame: it takes in what the loader has
 * decoded and drops what is no longer needed. ShrinkAhead may then make several missing copies at
 * once, and StampOf finds them or makes its own through Picture. The cache is used on the calling
 * thread alone; other threads only decode or shrink.
 */
#include "host/common/sprite_stamps.h"

#include <atomic>
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <set>

#include "engine/log.h"
#include "host/common/on_cores.h"

namespace recollect {
namespace {

constexpr std::size_t kCacheBytes = 32 << 20;
/// The copy keeps from this to 1.4 times this many pixels for each on the screen: with fewer it
/// would blur, and from two on it would alias.
constexpr float kLeastDensity = 1.3f;
// Two levels halve a side, so this one leaves 1/256 of it.
constexpr float kLastLevel = 16;
constexpr int kFramesToKeepOriginal = 30;

constexpr glm::ivec2 kFullSize{0, 0};

// The name comes last, so that spaces in it cannot make two different keys alike.
std::string KeyOf(std::string_view name, glm::ivec2 level, bool greyscale) {
  return fmt::format("{} {} {:d} {}", level.x, level.y, greyscale, name);
}

Bitmap ShrunkTo(const Bitmap& full, glm::ivec2 level) {
  if (full.pixels.empty()) return {};
  // Rounding up keeps at least one pixel on each side.
  const glm::ivec2 size = glm::ceil(full.Size() * glm::exp2(Vec2(level) / -2.0f));
  return Shrunk(full, size.x, size.y);
}

}  // namespace

// The loader's thread decodes through this reference, so the assets must outlive this object.
SpriteStamps::SpriteStamps(const BundledAssets& assets)
    : assets_(assets),
      pictures_(kCacheBytes),
      loader_([&assets](const std::string& name) { return assets.DecodeBundledPicture(name); }) {}

void SpriteStamps::BeginFrame() {
  AdoptDecodedPictures();
  DropSpentOriginals();
  pictures_.Trim();
}

std::optional<glm::ivec2> SpriteStamps::LevelOf(const DrawItem& item,
                                                const DrawSprite& sprite) const {
  const std::optional<Vec2> fullSize = assets_.SpriteSize(sprite.name);
  if (!fullSize || sprite.source.IsEmpty()) return std::nullopt;
  const Vec2 shown =
      item.size * Vec2{glm::length(item.transform.xAxis), glm::length(item.transform.yAxis)};
  const Vec2 density = *fullSize * sprite.source.Size() / shown;
  // Fractions are cut off, towards the larger copy. A side of 1024 pixels shown on 200 has a
  // density of 5.12, which gives 3.95 and so level 3: a copy of 363 pixels, or 1.8 for each on the
  // screen. Enlarged pictures stay at level 0.
  return glm::clamp(2.0f * glm::log2(density / kLeastDensity), 0.0f, kLastLevel);
}

void SpriteStamps::ShrinkAhead(const std::vector<const DrawItem*>& items) {
  struct Copy {
    std::string name;
    glm::ivec2 level;
    const Bitmap* original = nullptr;
    Bitmap shrunk;
  };
  std::vector<Copy> copies;
  std::set<std::string, std::less<>> wanted;
  for (const DrawItem* item : items) {
    const auto* sprite = std::get_if<DrawSprite>(&item->what);
    const auto level = sprite ? LevelOf(*item, *sprite) : std::nullopt;
    if (!level || *level == kFullSize) continue;
    // A grey copy is made from the coloured one.
    std::string key = KeyOf(sprite->name, *level, false);
    // A picture shown twice at one level is listed once.
    if (pictures_.Find(key) || !wanted.insert(std::move(key)).second) continue;
    copies.push_back({.name = std::string(sprite->name), .level = *level});
  }
  // A single one is made as quickly where it is drawn.
  if (copies.size() < 2) return;

  // Fetched before the threads start, since this changes the cache. The addresses must hold while
  // further originals are added.
  for (Copy& copy : copies) copy.original = &OriginalToShrink(copy.name);
  std::atomic<std::size_t> next = 0;
  const auto shrink = [&] {
    // Each index goes to one thread, so no two write to the same copy.
    for (std::size_t i = 0; (i = next.fetch_add(1)) < copies.size();) {
      copies[i].shrunk = ShrunkTo(*copies[i].original, copies[i].level);
    }
  };
  RunOnCores(copies.size(), shrink);
  for (Copy& copy : copies) {
    if (!copy.shrunk.pixels.empty()) {
      pictures_.Add(KeyOf(copy.name, copy.level, false), std::move(copy.shrunk));
    }
  }
}

// The stamp points into the cache, so it must be used before its picture is dropped, as a later
// BeginFrame may do.
std::optional<Stamp> SpriteStamps::StampOf(const DrawItem& item, const DrawSprite& sprite) {
  const auto level = LevelOf(item, sprite);
  if (!level) return std::nullopt;
  const Bitmap& picture = Picture(sprite.name, *level, sprite.greyscale);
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
    // One that is already cached stays, and the second decoding is thrown away.
    if (!pictures_.Find(key)) pictures_.Add(key, std::move(picture));
  }
}

void SpriteStamps::DropSpentOriginals() {
  for (auto spent = spentOriginals_.begin(); spent != spentOriginals_.end();) {
    // A count of 30 reaches zero at the thirtieth BeginFrame after the last use.
    if (--spent->second > 0) {
      ++spent;
    } else {
      pictures_.Erase(KeyOf(spent->first, kFullSize, false));
      spent = spentOriginals_.erase(spent);
    }
  }
}

// Builds on itself: a grey copy starts from the coloured one of its level, and that one from the
// full-size original.
const Bitmap& SpriteStamps::Picture(std::string_view name, glm::ivec2 level, bool greyscale) {
  const std::string key = KeyOf(name, level, greyscale);
  if (const Bitmap* cached = pictures_.Find(key)) return *cached;
  // Either waits for the loader to finish this picture or withdraws the request, so that it is not
  // decoded twice.
  loader_.Settle(std::string(name));
  AdoptDecodedPictures();
  if (const Bitmap* adopted = pictures_.Find(key)) return *adopted;

  Bitmap picture;
  if (greyscale) {
    // This is a copy, so turning it grey leaves the cached coloured one as it is.
    picture = Picture(name, level, false);
    MakeGrey(picture);
  } else if (level != kFullSize) {
    picture = ShrunkTo(OriginalToShrink(name), level);
  } else if (auto loaded = assets_.LoadPicture(name)) {
    picture = std::move(*loaded);
  } else {
    LogError("Cannot decode the picture \"{}\"", name);
  }
  // An empty bitmap is kept too, so a failed picture is not decoded and logged again while it
  // stays cached.
  return pictures_.Add(key, std::move(picture));
}

const Bitmap& SpriteStamps::OriginalToShrink(std::string_view name) {
  // An original that was cached for another reason, such as Prepare, gets no countdown. One
  // brought in for shrinking does, and each further use starts it afresh.
  if (spentOriginals_.contains(name) || !pictures_.Find(KeyOf(name, kFullSize, false))) {
    spentOriginals_[std::string(name)] = kFramesToKeepOriginal;
  }
  return Picture(name, kFullSize, false);
}

}  // namespace recollect
