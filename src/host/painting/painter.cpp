#include "host/painting/painter.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <span>

#include "host/painting/blend.h"

namespace recollect {
namespace {

/// Thinner shapes would visibly change their weight if they were snapped to pixels.
constexpr float kSmallestSnapped = 3;

/// How far a point is from an edge, negative inside, and the direction across that edge.
struct Distance {
  float value;
  Vec2 normal;
};

Distance Farther(Distance a, Distance b) { return a.value > b.value ? a : b; }

/// A rounded box, maybe hollow, maybe cut to a sector, described by the distance to its edge.
/// Every pixel is painted once, so translucent shapes have no seams.
class Outline {
 public:
  explicit Outline(const Stamp& stamp)
      : half_(stamp.size / 2.0f),
        radius_(std::clamp(stamp.shape.cornerRadius, 0.0f, std::min(half_.x, half_.y))),
        line_(stamp.shape.outline),
        sweep_(stamp.shape.sweep) {
    const float angle = sweep_ * 2 * std::numbers::pi_v<float>;
    sweepEnd_ = {std::sin(angle), -std::cos(angle)};
    const Transform linear{stamp.transform.xAxis, stamp.transform.yAxis};
    perColumn_ = linear.Unmap({1, 0});
    perRow_ = linear.Unmap({0, 1});
    columnsPerUnit_ = 1 / glm::length(perColumn_);
    widestFringe_ = glm::length(glm::abs(perColumn_) + glm::abs(perRow_)) / 2;
    firstPixel_ = stamp.transform.Unmap({0.5f, 0.5f});
  }

  /// The centre of a pixel in the box's own units.
  Vec2 PointAt(int x, int y) const {
    return firstPixel_ + perColumn_ * static_cast<float>(x) + perRow_ * static_cast<float>(y);
  }
  Vec2 perColumn() const { return perColumn_; }

  /// Calls `paint(x, y, count, coverage)` for each run of equally covered pixels in `area`. Far
  /// from the edge, the distance says how many pixels can be taken in one stride.
  template <class Paint>
  void Scan(const Rect& area, const Paint& paint) const {
    const int right = static_cast<int>(area.Max().x);
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
      for (int x = static_cast<int>(area.x); x < right;) {
        const Distance edge = DistanceTo(PointAt(x, y) - half_);
        const float clearance = std::abs(edge.value) - widestFringe_;
        int count = 1;
        if (clearance > 0) {
          count += static_cast<int>(
              std::min(clearance * columnsPerUnit_, static_cast<float>(right - x - 1)));
          if (edge.value < 0) paint(x, y, count, 255u);
        } else {
          const float unitsPerPixel =
              glm::length(Vec2{glm::dot(edge.normal, perColumn_), glm::dot(edge.normal, perRow_)});
          paint(x, y, 1, ToByte(0.5f - edge.value / unitsPerPixel));
        }
        x += count;
      }
    }
  }

 private:
  Distance DistanceTo(Vec2 p) const {
    Distance edge = ToBox(p);
    if (line_ > 0) edge.value = std::max(edge.value, -edge.value - line_);
    return sweep_ < 1 ? Farther(edge, ToSector(p)) : edge;
  }

  Distance ToBox(Vec2 p) const {
    const Vec2 side{std::copysign(1.0f, p.x), std::copysign(1.0f, p.y)};
    const Vec2 q = p * side - half_ + radius_;
    if (q.x <= 0 || q.y <= 0) return Farther({q.x - radius_, {1, 0}}, {q.y - radius_, {0, 1}});
    const float length = glm::length(q);
    return {length - radius_, q * side / length};
  }

  Distance ToSector(Vec2 p) const {
    const auto toRay = [p](Vec2 ray) {
      return Distance{glm::length(p - ray * std::max(0.0f, glm::dot(p, ray))), {-ray.y, ray.x}};
    };
    const Distance start = toRay({0, -1});
    const Distance end = toRay(sweepEnd_);
    const bool afterStart = p.x >= 0;
    const bool beforeEnd = p.x * sweepEnd_.y - p.y * sweepEnd_.x >= 0;
    const bool inside = sweep_ <= 0.5f ? afterStart && beforeEnd : afterStart || beforeEnd;
    Distance nearer = start.value < end.value ? start : end;
    if (inside) nearer.value = -nearer.value;
    return nearer;
  }

  Vec2 half_;
  float radius_;
  float line_;
  float sweep_;
  Vec2 sweepEnd_;
  Vec2 firstPixel_;
  Vec2 perColumn_;
  Vec2 perRow_;
  float columnsPerUnit_;
  float widestFringe_;  ///< No pixel farther than this from the edge is partly covered.
};

Rect BoundsOf(const Stamp& stamp) {
  return stamp.transform.Bounds(Rect::Between({0, 0}, stamp.size));
}

/// Boxes that share an edge still share it afterwards, whatever rounding their sums suffered.
Rect Snapped(const Rect& rect) {
  constexpr float kTieBreak = 0.51f;
  return Rect::Between(glm::floor(rect.Min() + kTieBreak), glm::floor(rect.Max() + kTieBreak));
}

Rect TouchedPixels(const Stamp& stamp, const Rect& clip) {
  const Rect bounds = BoundsOf(stamp);
  return Rect::Between(glm::floor(bounds.Min()), glm::ceil(bounds.Max())).Intersection(clip);
}

/// Moves the straight edges of an upright box onto pixel boundaries, where they are crisp.
void SnapEdges(Stamp& stamp) {
  const Rect bounds = BoundsOf(stamp);
  const bool isDisc = stamp.shape.cornerRadius * 2.01f >= std::max(stamp.size.x, stamp.size.y);
  if (!IsUpright(stamp.transform) || isDisc) return;
  if (std::min(bounds.width, bounds.height) < kSmallestSnapped) return;
  const Rect snapped = Snapped(bounds);
  const Vec2 stretch = snapped.Size() / bounds.Size();
  const Transform onto{{stretch.x, 0}, {0, stretch.y}, snapped.Min() - bounds.Min() * stretch};
  stamp.transform = onto * stamp.transform;
}

/// Reads between the pixels of a piece of a bitmap, and never beyond that piece.
class Sampler {
 public:
  Sampler(const Bitmap& source, const Rect& piece) : source_(source) {
    const Vec2 first = glm::clamp(glm::floor(piece.Min()), Vec2{0, 0}, source.Size() - 1.0f);
    first_ = ToFixed(first);
    last_ = ToFixed(glm::clamp(glm::ceil(piece.Max()) - 1.0f, first, source.Size() - 1.0f));
  }

  /// Fills `samples` from the points `start + skip * stride`, `start + (skip + 1) * stride` and so
  /// on: counted from the same start, the same pixel has the same sample.
  void Read(Vec2 start, Vec2 stride, int skip, std::span<Pixel> samples) const {
    const Fixed step = ToFixed(stride);
    Fixed point = FirstPoint(start, step, skip);
    if (step.y == 0) return ReadAlongRow(point, step.x, samples);
    for (Pixel& sample : samples) {
      sample = At(std::clamp(point.x, first_.x, last_.x), std::clamp(point.y, first_.y, last_.y));
      point += step;
    }
  }

  /// Of the `count` samples that `Read` would give from the same points, the first and the end of
  /// those that may show anything: the others read only transparent pixels, and are transparent.
  /// Along a row only; otherwise all of them.
  std::pair<int, int> InkedSpan(Vec2 start, Vec2 stride, int skip, int count) const {
    const Fixed step = ToFixed(stride);
    const Fixed point = FirstPoint(start, step, skip);
    if (step.y != 0 || step.x <= 0 || count <= 0) return {0, count};
    const std::int64_t y = std::clamp(point.y, first_.y, last_.y);
    const int upperRow = static_cast<int>(y >> 16);
    const int lowerRow = (y >> 8 & 0xFF) > 0 ? upperRow + 1 : upperRow;
    const auto columnOf = [this](std::int64_t x) { return std::clamp(x, first_.x, last_.x) >> 16; };
    // Each sample reads its column and the next.
    const std::int64_t firstRead = columnOf(point.x);
    const std::int64_t lastSampled = columnOf(point.x + step.x * (count - 1));
    const std::int64_t lastRead = std::min(lastSampled + 1, last_.x >> 16);
    const auto [inked, lastInked] = InkBetween(upperRow, lowerRow, firstRead, lastRead);
    if (inked > lastInked) return {0, 0};
    const std::int64_t from =
        inked - 1 <= firstRead ? 0 : ((inked - 1) * 65536 - point.x + step.x - 1) / step.x;
    const std::int64_t end =
        lastInked >= lastSampled ? count : ((lastInked + 1) * 65536 - 1 - point.x) / step.x + 1;
    return {static_cast<int>(std::clamp<std::int64_t>(from, 0, count)),
            static_cast<int>(std::clamp<std::int64_t>(end, 0, count))};
  }

 private:
  /// In 65536ths of a pixel.
  using Fixed = glm::vec<2, std::int64_t>;

  /// Of the columns from `from` to `to` of two rows, the first and the last that may not be
  /// transparent in either; the first after the last when all are. A bitmap that knows its ink is
  /// not searched, and the columns that it gives may be transparent themselves.
  std::pair<std::int64_t, std::int64_t> InkBetween(int upperRow, int lowerRow, std::int64_t from,
                                                   std::int64_t to) const {
    if (!source_.ink.empty()) {
      const Ink& upper = source_.ink[static_cast<std::size_t>(upperRow)];
      const Ink& lower = source_.ink[static_cast<std::size_t>(lowerRow)];
      return {std::max<std::int64_t>(from, std::min(upper.first, lower.first)),
              std::min<std::int64_t>(to, std::max(upper.end, lower.end) - 1)};
    }
    const Ink found = FindInk(source_.Row(upperRow), source_.Row(lowerRow), static_cast<int>(from),
                              static_cast<int>(to) + 1);
    return {found.first, found.end - 1};
  }

  static Fixed ToFixed(Vec2 pixels) { return glm::clamp(pixels, -1e6f, 1e6f) * 65536.0f; }

  /// From the centre of the first pixel, and rounded to the 256ths that mixing works in.
  static Fixed FirstPoint(Vec2 start, Fixed step, int skip) {
    return ToFixed(start - 0.5f + 0.5f / 256) + step * static_cast<std::int64_t>(skip);
  }

  /// The two rows that a point at height `y` lies between, and its share of the lower one.
  struct Rows {
    const Pixel* upper;
    const Pixel* lower;
    unsigned down;

    /// The mix of the four pixels around the point at `x` between the rows.
    Pixel At(std::int64_t x) const {
      const unsigned across = x >> 8 & 0xFF;
      const std::int64_t column = x >> 16;
      const std::int64_t next = column + (across > 0 ? 1 : 0);
      const Pixel first = upper[column];
      // Within one colour, as most of a picture is, there is nothing to mix.
      if (first == upper[next] && first == lower[column] && first == lower[next]) return first;
      const Pixel top = Mixed(first, upper[next], across);
      return down > 0 ? Mixed(top, Mixed(lower[column], lower[next], across), down) : top;
    }
  };

  Rows RowsAt(std::int64_t y) const {
    const unsigned down = y >> 8 & 0xFF;
    const Pixel* upper = source_.Row(static_cast<int>(y >> 16));
    return {upper, down > 0 ? upper + source_.width : upper, down};
  }

  /// What `At` gives for points along one row, with the rows found once: most pictures are drawn
  /// upright.
  void ReadAlongRow(Fixed point, std::int64_t step, std::span<Pixel> samples) const {
    const Rows rows = RowsAt(std::clamp(point.y, first_.y, last_.y));
    std::int64_t x = point.x;
    for (Pixel& sample : samples) {
      sample = rows.At(std::clamp(x, first_.x, last_.x));
      x += step;
    }
  }

  Pixel At(std::int64_t x, std::int64_t y) const { return RowsAt(y).At(x); }

  const Bitmap& source_;
  Fixed first_;
  Fixed last_;
};

void PaintShape(Bitmap& target, const Rect& clip, Stamp stamp) {
  SnapEdges(stamp);
  const Pixel color = ToPixel(stamp.color);
  const auto paint = [&](int x, int y, int count, unsigned coverage) {
    const Pixel ink = Faded(color, coverage);
    Pixel* run = target.Row(y) + x;
    if (AlphaOf(ink) == 255) {
      std::fill_n(run, count, ink);
    } else {
      for (int i = 0; i < count; ++i) run[i] = Over(ink, run[i]);
    }
  };
  Outline(stamp).Scan(TouchedPixels(stamp, clip), paint);
}

/// Samples are read along a row from the start of a run, which is where the stamp's part of
/// `reach` begins or where a scan from there puts it, wherever the clip begins.
void PaintBitmap(Bitmap& target, const Rect& clip, const Stamp& stamp, const Rect& reach) {
  const Outline outline(stamp);
  const Sampler sampler(*stamp.bitmap, stamp.piece);
  const Vec2 density = stamp.piece.Size() / stamp.size;
  const Pixel color = ToPixel(stamp.color);
  const int left = static_cast<int>(clip.x);
  std::vector<Pixel> buffer(static_cast<std::size_t>(clip.width));
  // One plain loop for each step, which the compiler can vectorise.
  const auto paint = [&](int x, int y, int count, unsigned coverage) {
    const int skip = std::max(0, left - x);
    const Vec2 start = stamp.piece.Min() + outline.PointAt(x, y) * density;
    const Vec2 stride = outline.perColumn() * density;
    // Transparent pixels, such as the sky around a picture, change nothing.
    const auto [from, end] = sampler.InkedSpan(start, stride, skip, count - skip);
    if (from >= end) return;
    const std::span inks(buffer.data(), end - from);
    sampler.Read(start, stride, skip + from, inks);
    x += skip + from;
    if (const Pixel tint = Faded(color, coverage); tint != Faded(kWhite, AlphaOf(tint))) {
      for (Pixel& ink : inks) ink = Tinted(ink, tint);
    } else if (tint != kWhite) {
      for (Pixel& ink : inks) ink = Faded(ink, AlphaOf(tint));
    }
    Pixel* run = target.Row(y) + x;
    for (std::size_t i = 0; i < inks.size(); ++i) run[i] = Over(inks[i], run[i]);
  };
  const auto fromStart = [&clip](const Rect& whole) {
    const Rect rows = whole.Intersection(clip);
    return rows.IsEmpty() ? rows : Rect::Between({whole.x, rows.y}, rows.Max());
  };
  if (!IsUpright(stamp.transform) || stamp.shape.sweep < 1) {
    return outline.Scan(fromStart(TouchedPixels(stamp, reach)), paint);
  }
  // Hard edges let tiles and slices meet without a seam.
  const Rect area = fromStart(Snapped(BoundsOf(stamp)).Intersection(reach));
  if (area.IsEmpty()) return;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
    paint(static_cast<int>(area.x), y, static_cast<int>(area.width), 255);
  }
}

}  // namespace

bool IsUpright(const Transform& transform) {
  constexpr float kSlope = 1e-4f;
  return std::abs(transform.xAxis.y) <= kSlope * std::abs(transform.xAxis.x) &&
         std::abs(transform.yAxis.x) <= kSlope * std::abs(transform.yAxis.y);
}

OpaqueArea OpaquePixels(const Stamp& stamp, const OpaqueArea& opaque) {
  if (opaque.IsEmpty() || !IsUpright(stamp.transform) || AlphaOf(ToPixel(stamp.color)) < 255) {
    return {};
  }
  // A shape's straight edges move onto whole pixels; a pixel wholly inside the box has its centre
  // half a pixel in at least, and is fully covered.
  Stamp snapped = stamp;
  if (!stamp.bitmap) SnapEdges(snapped);
  return snapped.transform.Covered(opaque);
}

void Paint(Bitmap& target, const Rect& clip, const Stamp& stamp, const Rect& reach) {
  if (clip.IsEmpty() || stamp.shape.sweep <= 0) return;
  stamp.bitmap ? PaintBitmap(target, clip, stamp, reach) : PaintShape(target, clip, stamp);
}

}  // namespace recollect
