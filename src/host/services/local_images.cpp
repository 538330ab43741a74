/*
 * Turns a picture's address into the name of a sprite, trying memory, then the disk cache, then
 * the network. Load notes who asks and starts one fetch per address; Fetch decodes on the
 * fetcher's thread, and Hand posts the result to Finish, which registers the sprite and answers
 * everyone. Only Load and Finish touch the entries, so the fetcher's thread never does. An empty
 * sprite name means failure.
 */
#include "host/services/local_images.h"

#include <new>

#include "engine/log.h"
#include "host/services/picture_header.h"
#include "platform/clock.h"

namespace recollect {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;
constexpr std::size_t kMaxFileBytes = 5 * kMegabyte;
constexpr std::size_t kDiskBudget = 32 * kMegabyte;
/// A picture may be on the screen, so none is dropped: beyond this, new ones are refused.
constexpr std::size_t kMemoryBudget = 128 * kMegabyte;
// Limits the product and not each side: 5000 by 3000 is 15,000,000 pixels and passes, as the limit
// is 16,777,216.
constexpr std::uint64_t kMaxPixels = std::uint64_t{4096} * 4096;
/// As large as a banner or an icon is ever shown.
constexpr Vec2 kLargestKept{1024, 512};
/// An animated icon asks for its frames twice a second, also for one that is missing.
constexpr double kRetrySeconds = 30;

/// Throws `std::bad_alloc` where there is no memory for the picture.
std::optional<Bitmap> Decode(std::string_view file) {
  // Has to come before DecodePicture, which would already need the memory for all the pixels.
  const auto pixels = DeclaredPixelCount(file);
  if (!pixels || *pixels > kMaxPixels) return std::nullopt;
  std::optional<Bitmap> picture = DecodePicture(file);
  if (!picture) return std::nullopt;
  const Vec2 fits = kLargestKept / picture->Size();
  // The tighter side decides, which keeps the proportions: 2048 by 1024 gives 0.5 and becomes 1024
  // by 512. Smaller pictures are never enlarged.
  const float scale = std::min(fits.x, fits.y);
  if (scale >= 1) return picture;
  const Vec2 size = picture->Size() * scale;
  // A thin picture could lose a side to rounding: 4096 by 2 scales by 0.25, and its height of 0.5
  // would be cut to 0 without the minimum of 1.
  return Shrunk(*picture, std::max(1, static_cast<int>(size.x)),
                std::max(1, static_cast<int>(size.y)));
}

}  // namespace

LocalImages::LocalImages(HostBase& host, const LocalClientOptions& options)
    : host_(host),
      maxSeconds_(options.maxDownloadSeconds),
      disk_(options.dataFolder, "images", kDiskBudget, kMaxFileBytes),
      fetcher_(host, options.headStartSeconds) {}

void LocalImages::Load(const std::string& url, std::function<void(const std::string&)> done) {
  Entry& entry = entries_[url];
  // Answered without a fetch: with the sprite if there is one, or with an empty name while a
  // recent failure is waiting out its delay.
  if (!entry.sprite.empty() || host_.clock().RealSeconds() < entry.retryAt) {
    return host_.Post([done = std::move(done), sprite = entry.sprite] { done(sprite); });
  }
  entry.askers.push_back(std::move(done));
  // Later askers only join the list, as the fetch under way will answer them too.
  if (entry.askers.size() == 1) fetcher_.Run([this, url] { Fetch(url); });
}

void LocalImages::Fetch(const std::string& url) {
  try {
    // A copy that is absent or does not decode falls through to the download.
    if (auto kept = Decode(disk_.Read(url).value_or(""))) return Hand(url, std::move(kept));
  } catch (const std::bad_alloc&) {
    return FailForNow(url);
  }
  fetcher_.Get({url, kMaxFileBytes, maxSeconds_}, [this, url](const HttpResponse& response) {
    const bool arrived = response.error.empty();
    std::optional<Bitmap> picture;
    try {
      picture = arrived ? Decode(response.body) : std::nullopt;
    } catch (const std::bad_alloc&) {
      return FailForNow(url);
    }
    if (picture) {
      // Stores the file as it came, and only after it has decoded, so a bad download is not
      // cached.
      disk_.Write(url, response.body);
    } else {
      LogInfo("No picture at {}: {}", url,
              arrived ? "not a PNG or JPEG of a sane size" : response.error);
    }
    Hand(url, std::move(picture));
  });
}

void LocalImages::FailForNow(const std::string& url) {
  LogWarning("No memory to decode the picture at {}: it is asked for again later", url);
  Hand(url, std::nullopt);
}

void LocalImages::Hand(const std::string& url, std::optional<Bitmap> picture) {
  // Shared, so that copying the posted call does not copy the pixels.
  auto shared = std::make_shared<std::optional<Bitmap>>(std::move(picture));
  host_.Post([this, url, shared] { Finish(url, std::move(*shared)); });
}

void LocalImages::Finish(const std::string& url, std::optional<Bitmap> picture) {
  Entry& entry = entries_[url];
  const std::size_t bytes = picture ? picture->pixels.size() * sizeof(Pixel) : 0;
  if (picture && bytesInMemory_ + bytes <= kMemoryBudget) {
    bytesInMemory_ += bytes;
    entry.sprite = "downloaded/" + DownloadCache::NameOf(url);
    host_.assets().AddPicture(entry.sprite, std::move(*picture));
  } else {
    // Also reached by a good picture that does not fit the memory budget.
    entry.retryAt = host_.clock().RealSeconds() + kRetrySeconds;
  }
  // The list is emptied first, because a callback may call Load for the same address again.
  for (const auto& done : std::exchange(entry.askers, {})) done(entry.sprite);
}

}  // namespace recollect
