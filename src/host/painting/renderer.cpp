#include "host/painting/renderer.h"

#include <cmath>
#include <glm/common.hpp>

#include "host/painting/blend.h"

namespace recollect {
namespace {

/// How far ink may reach beyond the box of a line of text, in ems.
constexpr float kInkMargin = 0.5f;
/// An item that covers fewer square pixels is not worth painting.
constexpr float kSmallestArea = 0.01f;
constexpr int kBandRows = 64;
/// About what one core paints in a millisecond or two: a full screen takes several. The threads
/// that an area wants are rounded to the nearest, so that one a little smaller keeps its share.
constexpr float kPixelsPerThread = 50'000;
/// A rectangle of its own costs about as much as painting this many more pixels: each item is
/// looked at once more, and the window system takes one more piece.
constexpr float kPixelsWorthARectangle = 4'000;
/// Beyond this many, changes far apart are painted as one.
constexpr std::size_t kMostRectangles = 16;

template <class... Values>
std::size_t HashOf(std::size_t hash, const Values&... values) {
  constexpr std::size_t kPrime = 0x100000001B3;
  ((hash = (hash ^ std::hash<Values>()(values)) * kPrime), ...);
  return hash;
}

std::size_t HashOf(const DrawShape& s) { return HashOf(1, s.cornerRadius, s.outline, s.sweep); }
std::size_t HashOf(const DrawText& t) { return HashOf(2, t.text, t.font, t.fontSize); }
std::size_t HashOf(const DrawSprite& s) {
  return HashOf(3, s.name, s.source.x, s.source.y, s.source.width, s.source.height, s.greyscale,
                s.sweep);
}

std::size_t HashOf(const DrawItem& item) {
  const Transform& t = item.transform;
  const Color& c = item.color;
  return HashOf(std::visit([](const auto& what) { return HashOf(what); }, item.what), t.xAxis.x,
                t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y, item.size.x, item.size.y,
                c.r, c.g, c.b, c.a);
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

float AreaOf(const Rect& rect) { return rect.width * rect.height; }

/// Adds `rect` to rectangles that do not overlap, joining it with those that it overlaps or that
/// lie so close that one rectangle around both is cheaper to paint.
void Gather(std::vector<Rect>& rects, Rect rect) {
  if (rect.IsEmpty()) return;
  for (bool joined = true; joined;) {
    joined = false;
    for (auto other = rects.begin(); other != rects.end(); ++other) {
      const Rect around = Union(rect, *other);
      if (!other->Overlaps(rect) &&
          AreaOf(around) > AreaOf(rect) + AreaOf(*other) + kPixelsWorthARectangle) {
        continue;
      }
      rect = around;
      rects.erase(other);
      joined = true;
      break;
    }
  }
  rects.push_back(rect);
}

bool ShowsAnything(const DrawItem& item) {
  const float area = std::abs(item.transform.Determinant()) * item.size.x * item.size.y;
  return item.color.a > 0 && item.size.x > 0 && area >= kSmallestArea &&
         std::isfinite(area + item.transform.origin.x + item.transform.origin.y);
}

}  // namespace

std::vector<Rect> Renderer::Draw(const DrawList& list, Vec2 pixelSize) {
  const bool picturesReplaced = pictureRevision_ != assets_.pictureRevision();
  const bool afresh =
      picturesReplaced || picture_.Size() != pixelSize || backdrop_ != list.backdrop;
  if (picturesReplaced) sprites_.DropCache();
  if (afresh) picture_ = Bitmap(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
  pictureRevision_ = assets_.pictureRevision();
  backdrop_ = list.backdrop;
  sprites_.BeginFrame();
  texts_.BeginFrame();

  std::vector<Trace> traces;
  traces.reserve(list.items.size());
  for (const DrawItem& item : list.items) traces.push_back(TraceOf(item));
  std::vector<Rect> changed =
      afresh ? std::vector{Rect::Between({0, 0}, picture_.Size())} : Difference(traces);
  traces_ = std::move(traces);
  if (!changed.empty()) Repaint(list, changed);
  return changed;
}

bool Renderer::IsDraft() const {
  return std::any_of(traces_.begin(), traces_.end(), [](const Trace& t) { return t.draft; });
}

void Renderer::Prepare(const DrawList& soon) {
  for (const DrawItem& item : soon.items) {
    if (const auto* sprite = std::get_if<DrawSprite>(&item.what)) sprites_.Prepare(item, *sprite);
  }
}

void Renderer::DropCaches() {
  sprites_.DropCache();
  texts_.DropCache();
}

Renderer::Trace Renderer::TraceOf(const DrawItem& item) {
  if (!ShowsAnything(item)) return {};
  const auto* text = std::get_if<DrawText>(&item.what);
  const Vec2 margin(text ? kInkMargin * text->fontSize : 0);
  const Rect bounds = item.transform.Bounds(Rect::Between(-margin, item.size + margin));
  const Rect clip = Rect::Between(glm::round(item.clip.Min()), glm::round(item.clip.Max()));
  return {.hash = HashOf(item),
          .reach = Rect::Between(glm::floor(bounds.Min()) - 1.0f, glm::ceil(bounds.Max()) + 1.0f)
                       .Intersection(clip)
                       .Intersection(Rect::Between({0, 0}, picture_.Size())),
          .draft = text && texts_.IsResizing(*text, item.transform)};
}

std::vector<Rect> Renderer::Difference(const std::vector<Trace>& traces) const {
  // Pair the items from the end while they agree, and what is left from the start.
  const auto [oldRest, newRest] =
      std::mismatch(traces_.rbegin(), traces_.rend(), traces.rbegin(), traces.rend());
  const std::size_t oldCount = traces_.rend() - oldRest;
  const std::size_t newCount = traces.rend() - newRest;
  std::vector<Rect> changed;
  for (std::size_t i = 0; i < std::max(oldCount, newCount); ++i) {
    const Trace before = i < oldCount ? traces_[i] : Trace();
    const Trace now = i < newCount ? traces[i] : Trace();
    if (before == now) continue;
    // Where its two places overlap, they would join anyway. Apart: a piece that jumps across the
    // screen leaves all that lies between unchanged, and the two join only where that is cheaper
    // to paint.
    if (before.reach.Overlaps(now.reach)) {
      Gather(changed, Union(before.reach, now.reach));
    } else {
      Gather(changed, before.reach);
      Gather(changed, now.reach);
    }
  }
  if (changed.size() <= kMostRectangles) return changed;
  Rect around;
  for (const Rect& rect : changed) around = Union(around, rect);
  return {around};
}

std::optional<Stamp> Renderer::StampOf(const DrawItem& item, bool draft) {
  if (const auto* sprite = std::get_if<DrawSprite>(&item.what))
    return sprites_.StampOf(item, *sprite);
  if (const auto* text = std::get_if<DrawText>(&item.what))
    return texts_.StampOf(item, *text, draft);
  return Stamp{item.transform, item.size, item.color, std::get<DrawShape>(item.what)};
}

void Renderer::Repaint(const DrawList& list, const std::vector<Rect>& areas) {
  const auto touches = [&areas](const Rect& reach) {
    return std::any_of(areas.begin(), areas.end(),
                       [&reach](const Rect& area) { return reach.Overlaps(area); });
  };
  std::vector<const DrawItem*> touched;
  for (std::size_t i = 0; i < traces_.size(); ++i) {
    if (touches(traces_[i].reach)) touched.push_back(&list.items[i]);
  }
  sprites_.ShrinkAhead(touched);

  /// A stamp, the most that it may touch, and where it hides what lies beneath.
  struct Placed {
    Stamp stamp;
    Rect reach;
    OpaqueArea hides;
  };
  std::vector<Placed> stamps;
  for (std::size_t i = 0; i < traces_.size(); ++i) {
    const Rect& reach = traces_[i].reach;
    if (!touches(reach)) continue;
    if (const auto stamp = StampOf(list.items[i], traces_[i].draft)) {
      stamps.push_back({*stamp, reach, OpaquePixels(*stamp, list.items[i].opaque)});
    }
  }

  // A band stays in the processor's cache while it is painted, and threads can share the bands.
  std::vector<Rect> bands;
  float pixels = 0;
  for (const Rect& area : areas) {
    pixels += AreaOf(area);
    for (float top = area.y; top < area.Max().y; top += kBandRows) {
      bands.push_back(area.Intersection({area.x, top, area.width, kBandRows}));
    }
  }
  const auto paintBand = [&](std::size_t i) {
    const Rect& band = bands[i];
    // What an opaque box hides in the band, such as a screen under another one, is not painted.
    auto first = std::find_if(stamps.rbegin(), stamps.rend(), [&band](const Placed& each) {
                   return each.hides.Holds(band) && each.reach.Intersection(band) == band;
                 }).base();
    if (first == stamps.begin()) {
      for (int y = static_cast<int>(band.y); y < static_cast<int>(band.Max().y); ++y) {
        std::fill_n(picture_.Row(y) + static_cast<int>(band.x), static_cast<int>(band.width),
                    ToPixel(backdrop_.WithAlpha(1)));
      }
    } else {
      --first;
    }
    for (; first != stamps.end(); ++first) {
      Paint(picture_, first->reach.Intersection(band), first->stamp, first->reach);
    }
  };
  cores_.Run(bands.size(), static_cast<std::size_t>(std::lround(pixels / kPixelsPerThread)),
             paintBand);
}

}  // namespace recollect
