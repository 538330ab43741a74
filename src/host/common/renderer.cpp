/*
 * Keeps the last picture and repaints just the rectangle in which a new draw list differs from the
 * one before. Draw reduces each item to a trace of its hash and the pixels it reaches, and
 * Difference compares these with the kept traces. The changed rectangle is then wiped and painted
 * again, and returned to the caller. This works only as long as traces_ describes what picture_
 * shows, so the two must change together.
 */
#include "host/common/renderer.h"

#include <cmath>
#include <glm/common.hpp>

#include "host/common/blend.h"

namespace recollect {
namespace {

/// How far ink may reach beyond the box of a line of text, in ems.
constexpr float kInkMargin = 0.5f;
/// An item that covers fewer square pixels is not worth painting.
constexpr float kSmallestArea = 0.01f;

// Multiplying after each step makes the order count: swapping a width and a height gives another
// hash.
template <class... Values>
std::size_t HashOf(std::size_t hash, const Values&... values) {
  constexpr std::size_t kPrime = 0x100000001B3;
  ((hash = (hash ^ std::hash<Values>()(values)) * kPrime), ...);
  return hash;
}

// The leading number tells the kinds apart, so a shape and a sprite with similar values do not
// start from the same hash.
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

// An empty rectangle adds nothing. Taken as a point at (0, 0), it would stretch the union to the
// corner of the picture.
Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool ShowsAnything(const DrawItem& item) {
  const float area = std::abs(item.transform.Determinant()) * item.size.x * item.size.y;
  // The width is tested by itself because two negative sides would give a positive area. A box of
  // 0.2 by 0.04 pixels has an area of 0.008 and is left out.
  return item.color.a > 0 && item.size.x > 0 && area >= kSmallestArea &&
         std::isfinite(area + item.transform.origin.x + item.transform.origin.y);
}

}  // namespace

Rect Renderer::Draw(const DrawList& list, Vec2 pixelSize) {
  const bool picturesReplaced = pictureRevision_ != assets_.pictureRevision();
  // These changes do not show in the traces, which know a sprite by its name and not by its
  // pixels.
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
  // Traces are cut to the size of picture_, so a new bitmap has to be in place by now. Hidden
  // items get one too, which keeps the indices in step with the list.
  for (const DrawItem& item : list.items) traces.push_back(TraceOf(item));
  const Rect changed = afresh ? Rect::Between({0, 0}, picture_.Size()) : Difference(traces);
  traces_ = std::move(traces);
  if (changed.IsEmpty()) return {};

  for (int y = static_cast<int>(changed.y); y < static_cast<int>(changed.Max().y); ++y) {
    std::fill_n(picture_.Row(y) + static_cast<int>(changed.x), static_cast<int>(changed.width),
                ToPixel(backdrop_.WithAlpha(1)));
  }
  // Wiping also removed items that did not change, so each one that touches the rectangle is
  // painted again, in list order to keep what lies on top.
  for (std::size_t i = 0; i < traces_.size(); ++i) {
    const Rect clip = traces_[i].reach.Intersection(changed);
    if (!clip.IsEmpty()) Paint(list.items[i], clip, traces_[i].draft);
  }
  return changed;
}

// Goes by the whole of the last list, including items that the last Draw did not need to repaint.
bool Renderer::IsDraft() const {
  return std::any_of(traces_.begin(), traces_.end(), [](const Trace& t) { return t.draft; });
}

// The picture and its traces stay, so the next Draw can still repaint just the differences.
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
  // Rounds outwards and adds a pixel for soft edges: bounds from 10.3 to 20.6 reach from 9 to 22.
  return {.hash = HashOf(item),
          .reach = Rect::Between(glm::floor(bounds.Min()) - 1.0f, glm::ceil(bounds.Max()) + 1.0f)
                       .Intersection(clip)
                       .Intersection(Rect::Between({0, 0}, picture_.Size())),
          .draft = text && texts_.IsResizing(*text, item.transform)};
}

Rect Renderer::Difference(const std::vector<Trace>& traces) const {
  // Pair the items from the end while they agree, and what is left from the start.
  const auto [oldRest, newRest] =
      std::mismatch(traces_.rbegin(), traces_.rend(), traces.rbegin(), traces.rend());
  // Counts what is left at the front. If the list A, B becomes X, A, B, then B and A pair up from
  // the end, leaving 0 old items and 1 new one, and just the reach of X has changed.
  const std::size_t oldCount = traces_.rend() - oldRest;
  const std::size_t newCount = traces.rend() - newRest;
  Rect changed;
  for (std::size_t i = 0; i < std::max(oldCount, newCount); ++i) {
    const Trace before = i < oldCount ? traces_[i] : Trace();
    const Trace now = i < newCount ? traces[i] : Trace();
    // Takes in both places: the old one must be wiped and the new one painted.
    if (before != now) changed = Union(changed, Union(before.reach, now.reach));
  }
  return changed;
}

void Renderer::Paint(const DrawItem& item, const Rect& clip, bool draft) {
  const Placement placement{item.transform, item.size, item.color, clip};
  if (const auto* shape = std::get_if<DrawShape>(&item.what)) {
    PaintShape(picture_, placement, *shape);
  } else if (const auto* sprite = std::get_if<DrawSprite>(&item.what)) {
    sprites_.Paint(picture_, placement, *sprite);
  } else {
    texts_.Paint(picture_, placement, std::get<DrawText>(item.what), draft);
  }
}

}  // namespace recollect
