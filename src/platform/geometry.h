// The plain values that the engine and the hosts both speak: points, rectangles, transforms and
// colours.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>

namespace recollect {

using Vec2 = glm::vec2;

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }

  Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float low = std::max(y, other.y);
    return {left, low, std::max(0.0f, std::min(Max().x, other.Max().x) - left),
            std::max(0.0f, std::min(Max().y, other.Max().y) - low)};
  }

  /// They share some area: their intersection is not empty.
  bool Overlaps(const Rect& other) const {
    return std::min(Max().x, other.Max().x) > std::max(x, other.x) &&
           std::min(Max().y, other.Max().y) > std::max(y, other.y);
  }

  bool operator==(const Rect&) const = default;
};

/// Where a picture covers what lies beneath it: a rectangle less the squares of its rounded
/// corners, which is all that lies between the rows of the corners, the whole width, and all that
/// lies between their columns, the whole height. Empty where there is none.
struct OpaqueArea {
  Rect across;
  Rect along;

  /// Of `box`, with corners `corner` wide and high.
  static OpaqueArea Rounded(const Rect& box, Vec2 corner) {
    return {{box.x, box.y + corner.y, box.width, box.height - 2 * corner.y},
            {box.x + corner.x, box.y, box.width - 2 * corner.x, box.height}};
  }

  bool IsEmpty() const { return across.IsEmpty() && along.IsEmpty(); }
  /// Whether it covers all of `area`: a rectangle inside it lies between the corners one way.
  bool Holds(const Rect& area) const {
    const auto within = [&area](const Rect& arm) {
      return !arm.IsEmpty() && area.x >= arm.x && area.y >= arm.y && area.Max().x <= arm.Max().x &&
             area.Max().y <= arm.Max().y;
    };
    return within(across) || within(along);
  }

  bool operator==(const OpaqueArea&) const = default;
};

/// An affine map of the plane.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }

  /// The map that applies `inner` first.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, (*this)(inner.origin)};
  }

  /// Zero when the map flattens the plane and so has no inverse.
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The point that maps to `p`; zero when there is no inverse.
  Vec2 Unmap(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return {0, 0};
    const Vec2 d = p - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
  }

  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.Min());
    const Vec2 a = xAxis * rect.width;
    const Vec2 b = yAxis * rect.height;
    const Vec2 low{std::min(a.x, 0.0f) + std::min(b.x, 0.0f),
                   std::min(a.y, 0.0f) + std::min(b.y, 0.0f)};
    const Vec2 size = a + b - low * 2.0f;
    return {corner.x + low.x, corner.y + low.y, size.x, size.y};
  }

  /// Where the area goes under a map that keeps sides along the axes; under one that turns them,
  /// nothing is sure to be covered, so empty.
  OpaqueArea Covered(const OpaqueArea& area) const {
    if (xAxis.y != 0 || yAxis.x != 0) return {};
    const auto arm = [this](const Rect& rect) { return rect.IsEmpty() ? Rect() : Bounds(rect); };
    return {arm(area.across), arm(area.along)};
  }

  bool operator==(const Transform&) const = default;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Darkened(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// An opaque colour written as 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
  return {static_cast<float>(hex >> 16 & 0xFF) / 255, static_cast<float>(hex >> 8 & 0xFF) / 255,
          static_cast<float>(hex & 0xFF) / 255, 1};
}

}  // namespace recollect
