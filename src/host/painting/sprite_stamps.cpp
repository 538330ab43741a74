/*
 * Turns sprite items into stamps that point at bitmaps in one cache, where a picture's original,
 * its shrunk copies and their grey versions each have a key. In a frame, `BeginFrame` comes first,
 * then `ShrinkAhead` with the items to be painted, then `StampOf` for each, which makes on the
 * spot whatever the cache still lacks. `Prepare` hands work to the loader's thread, and the
 * results enter the cache on the thread that draws. Tasks given to the cores or the loader never
 * touch the cache, so this class takes no lock.
 */
#include "host/painting/sprite_stamps.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <new>
#include <set>

#include "engine/log.h"

namespace recollect {
namespace {

constexpr std::size_t kCacheBytes = 32 << 20;
/// The copy keeps from this to 1.4 times this many pixels for each on the screen: with fewer it
/// would blur, and from two on it would alias.
constexpr float kLeastDensity = 1.3f;
// Level 16 divides a side by 2^8 = 256; smaller items share that copy.
constexpr float kLastLevel = 16;
constexpr int kFramesToKeepOriginal = 30;

// Also the key of the original, so a sprite drawn unshrunk and a copy being made from it share one
// bitmap.
constexpr glm::ivec2 kFullSize{0, 0};

// The name goes last, so that spaces in it cannot make two keys alike.
std::string KeyOf(std::string_view name, glm::ivec2 level, bool greyscale) {
  return fmt::format("{} {} {:d} {}", level.x, level.y, greyscale, name);
}

Bitmap ShrunkTo(const Bitmap& full, glm::ivec2 level) {
  if (full.pixels.empty()) return {};
  // Rounded up, so that no side of a picture that has pixels comes to zero.
  const glm::ivec2 size = glm::ceil(full.Size() * glm::exp2(Vec2(level) / -2.0f));
  return Shrunk(full, size.x, size.y);
}

}  // namespace

SpriteStamps::SpriteStamps(const BundledAssets& assets, CorePool& cores)
    : assets_(assets), cores_(cores), pictures_(kCacheBytes) {}

void SpriteStamps::BeginFrame() {
  AdoptDecodedPictures();
  DropSpentOriginals();
  // After the other two, so that it counts what was adopted and not what was just erased.
  pictures_.Trim();
}

std::optional<glm::ivec2> SpriteStamps::LevelOf(const DrawItem& item,
                                                const DrawSprite& sprite) const {
  const std::optional<Vec2> fullSize = assets_.SpriteSize(sprite.name);
  if (!fullSize || sprite.source.IsEmpty()) return std::nullopt;
  const Vec2 shown =
      item.size * Vec2{glm::length(item.transform.xAxis), glm::length(item.transform.yAxis)};
  const Vec2 density = *fullSize * sprite.source.Size() / shown;
  // Converting to whole numbers rounds down, which keeps the copy at or above the least density. A
  // picture 1000 pixels wide shown at 250 has density 4: 2 * log2(4 / 1.3) = 3.24 gives level 3, a
  // copy 354 pixels wide, or 1.4 for each pixel shown. The axes are reckoned apart, so a stretched
  // picture gets two different levels.
  return glm::clamp(2.0f * glm::log2(density / kLeastDensity), 0.0f, kLastLevel);
}

void SpriteStamps::ShrinkAhead(const std::vector<const DrawItem*>& items) {
  try {
    ShrinkSideBySide(items);
  } catch (const std::bad_alloc&) {
    // Once: what is then left out is named where it is drawn.
    if (!std::exchange(sideBySideFailed_, true)) {
      LogWarning("No memory to make pictures on several cores: each is made where it is drawn");
    }
  }
}

void SpriteStamps::ShrinkSideBySide(const std::vector<const DrawItem*>& items) {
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
    // `SettleLoader` comes last because it may wait. It also withdraws a request still in the
    // queue, so the loader does not repeat the work done here.
    if (pictures_.Find(key) || wanted.contains(key) || SettleLoader(key)) continue;
    wanted.insert(std::move(key));
    copies.push_back({.name = std::string(sprite->name), .level = *level});
  }
  // A single one is made as quickly where it is drawn.
  if (copies.size() < 2) return;

  // The originals that are not at hand are decoded side by side first, each once.
  std::map<std::string, std::optional<Bitmap>, std::less<>> toDecode;
  for (Copy& copy : copies) {
    // This pointer is still used after more pictures are added below, which relies on the cache
    // leaving its bitmaps in place when it grows.
    copy.original = CachedOriginalToShrink(copy.name);
    if (!copy.original) toDecode.try_emplace(copy.name);
  }
  std::vector<decltype(toDecode)::iterator> decodings;
  for (auto decoding = toDecode.begin(); decoding != toDecode.end(); ++decoding)
    decodings.push_back(decoding);
  // Each task writes only the value of its own entry, and the map gains no entries meanwhile.
  cores_.Run(decodings.size(), [&](std::size_t i) {
    decodings[i]->second = assets_.LoadPicture(decodings[i]->first);
  });
  madeInFrames_ += static_cast<int>(toDecode.size() + copies.size());
  // A picture that failed to decode is adopted as an empty bitmap, so the lookup below finds
  // something for each copy.
  for (auto& [name, original] : toDecode)
    AdoptOriginal(name, std::move(original).value_or(Bitmap()));
  for (Copy& copy : copies) {
    if (!copy.original) copy.original = pictures_.Find(KeyOf(copy.name, kFullSize, false));
  }

  cores_.Run(copies.size(), [&](std::size_t i) {
    copies[i].shrunk = ShrunkTo(*copies[i].original, copies[i].level);
  });
  for (Copy& copy : copies) {
    if (!copy.shrunk.pixels.empty()) {
      pictures_.Add(KeyOf(copy.name, copy.level, false), std::move(copy.shrunk));
    }
  }
}

std::optional<Stamp> SpriteStamps::StampOf(const DrawItem& item, const DrawSprite& sprite) {
  const auto level = LevelOf(item, sprite);
  if (!level) return std::nullopt;
  const Bitmap& picture = Picture(sprite.name, *level, sprite.greyscale);
  if (picture.pixels.empty()) return std::nullopt;
  // `source` is in fractions of the picture, so it fits a copy of any level: from 0.5 to 1 across
  // is 177 to 354 in a copy 354 pixels wide.
  const Transform toPixels{{picture.width, 0}, {0, picture.height}};
  return Stamp{item.transform,          item.size, item.color,
               {.sweep = sprite.sweep}, &picture,  toPixels.Bounds(sprite.source)};
}

void SpriteStamps::Prepare(std::string_view name) {
  const std::string key = KeyOf(name, kFullSize, false);
  if (!assets_.IsBundledPicture(name) || pictures_.Find(key)) return;
  // The name is copied, since the view may be gone by the time the loader's thread runs this.
  loader_.Request(key, [&assets = assets_, name = std::string(name)] {
    return assets.DecodeBundledPicture(name);
  });
}

void SpriteStamps::Prepare(const DrawItem& item, const DrawSprite& sprite) {
  const auto level = LevelOf(item, sprite);
  if (!level) return;
  if (*level == kFullSize) return Prepare(sprite.name);
  // Asks for the coloured copy even for a grey sprite; `Made` greys it when it is drawn.
  const std::string key = KeyOf(sprite.name, *level, false);
  if (!assets_.IsBundledPicture(sprite.name) || pictures_.Find(key)) return;
  loader_.Request(key, [&assets = assets_, name = std::string(sprite.name), level = *level] {
    const std::optional<Bitmap> original = assets.DecodeBundledPicture(name);
    return original ? std::optional(ShrunkTo(*original, level)) : std::nullopt;
  });
}

void SpriteStamps::AdoptDecodedPictures() {
  for (auto& [key, picture] : loader_.TakeDecoded()) {
    // A bitmap already there stays, because stamps or callers may hold pointers to it.
    if (!pictures_.Find(key)) pictures_.Add(key, std::move(picture));
  }
}

const Bitmap* SpriteStamps::SettleLoader(const std::string& key) {
  // Settled before adopting, so that a picture the loader was just finishing is among those taken.
  loader_.Settle(key);
  AdoptDecodedPictures();
  return pictures_.Find(key);
}

void SpriteStamps::DropSpentOriginals() {
  for (auto spent = spentOriginals_.begin(); spent != spentOriginals_.end();) {
    // With a count of 30, the original goes at the thirtieth `BeginFrame` after its last use for
    // shrinking.
    if (--spent->second > 0) {
      ++spent;
    } else {
      pictures_.Erase(KeyOf(spent->first, kFullSize, false));
      spent = spentOriginals_.erase(spent);
    }
  }
}

const Bitmap& SpriteStamps::Picture(std::string_view name, glm::ivec2 level, bool greyscale) {
  try {
    return Made(name, level, greyscale);
  } catch (const std::bad_alloc&) {
    // Nothing was cached under the key, so the next frame that draws it tries again.
    LeaveOut(name);
    static const Bitmap none;
    return none;
  }
}

void SpriteStamps::LeaveOut(std::string_view name) noexcept {
  // Where even this finds no memory, the line is lost.
  try {
    if (leftOut_.contains(name)) return;
    leftOut_.emplace(name);
    LogWarning("No memory to make the picture \"{}\": it is left out until it can be made", name);
  } catch (const std::bad_alloc&) {
  }
}

// Calls itself for what it builds on: a grey copy needs the coloured one, and a shrunk one the
// original. With nothing cached, a grey shrunk copy thus adds three to `madeInFrames_`.
const Bitmap& SpriteStamps::Made(std::string_view name, glm::ivec2 level, bool greyscale) {
  const std::string key = KeyOf(name, level, greyscale);
  if (const Bitmap* cached = pictures_.Find(key)) return *cached;
  if (const Bitmap* made = SettleLoader(key)) return *made;

  Bitmap picture;
  ++madeInFrames_;
  if (greyscale) {
    // A copy, since `MakeGrey` works in place and the coloured one stays in the cache.
    picture = Made(name, level, false);
    MakeGrey(picture);
  } else if (level != kFullSize) {
    picture = ShrunkTo(OriginalToShrink(name), level);
  } else if (auto loaded = assets_.LoadPicture(name)) {
    picture = std::move(*loaded);
  } else {
    LogError("Cannot decode the picture \"{}\"", name);
  }
  if (const auto left = leftOut_.find(name); left != leftOut_.end()) leftOut_.erase(left);
  // An unreadable picture is cached empty too, so it is not decoded and logged again while that
  // entry lasts.
  return pictures_.Add(key, std::move(picture));
}

const Bitmap& SpriteStamps::OriginalToShrink(std::string_view name) {
  if (const Bitmap* cached = CachedOriginalToShrink(name)) return *cached;
  spentOriginals_[std::string(name)] = kFramesToKeepOriginal;
  return Made(name, kFullSize, false);
}

// Renews the countdown only where there is one: an original that was cached for another reason is
// not put on it.
const Bitmap* SpriteStamps::CachedOriginalToShrink(std::string_view name) {
  const Bitmap* cached = SettleLoader(KeyOf(name, kFullSize, false));
  if (const auto spent = spentOriginals_.find(name); cached && spent != spentOriginals_.end()) {
    spent->second = kFramesToKeepOriginal;
  }
  return cached;
}

void SpriteStamps::AdoptOriginal(std::string_view name, Bitmap original) {
  if (original.pixels.empty()) LogError("Cannot decode the picture \"{}\"", name);
  spentOriginals_[std::string(name)] = kFramesToKeepOriginal;
  const std::string key = KeyOf(name, kFullSize, false);
  if (!pictures_.Find(key)) pictures_.Add(key, std::move(original));
}

}  // namespace recollect
