/*
 * Turns a sprite into draw items. SetSprite looks up the picture's size, and Paint uses it to fit
 * the picture, unless slices or, after them, tiles are set. The fill is applied before that
 * choice, as a clip or a sweep, so it holds for all three ways.
 */
#include "engine/image.h"

#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/screen_view.h"
#include "platform/assets.h"
#include "platform/host.h"

namespace recollect {
namespace {

/// A rectangle of that size with the same centre.
Rect Resized(const Rect& rect, Vec2 size) {
  const Vec2 corner = rect.Centre() - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Image::Image(Sprite sprite, ImageFit fit) : fit_(fit) { SetSprite(std::move(sprite)); }

Image& Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return *this;
  const auto size = TheHost().assets().SpriteSize(sprite.name());
  if (sprite && !size) LogError("There is no picture named \"{}\"", sprite.name());
  // An unknown name leaves the image empty, so Paint stops before it would divide by a zero
  // spriteSize_.
  sprite_ = size ? std::move(sprite) : Sprite();
  spriteSize_ = size.value_or(Vec2{0, 0});
  MarkChanged();
  return *this;
}

Image& Image::SetGreyscale(bool greyscale) {
  Change(greyscale_, greyscale);
  return *this;
}

Image& Image::SetSlices(float share, float units) {
  Change(sliceShare_, share);
  Change(sliceUnits_, units);
  return *this;
}

Image& Image::SetTiles(Vec2 tileSize) {
  Change(tileSize_, tileSize);
  return *this;
}

void Image::Paint(Painter& painter) {
  Rect area = painter.bounds();
  if (!sprite_ || area.IsEmpty() || fillAmount() == 0) return;
  DrawSprite piece{.name = sprite_.name(), .greyscale = greyscale_, .sweep = ApplyFill(painter)};
  if (sliceUnits_ > 0) return PaintSlices(painter, piece);
  if (tileSize_.x > 0 && tileSize_.y > 0) return PaintTiles(painter, piece);

  // For a 50 by 50 picture in a 200 by 100 area, stretch is (4, 2). Contain draws it 100 by 100 in
  // the middle; Cover keeps the area and takes a source 1 wide and 0.5 high.
  const Vec2 stretch = area.Size() / spriteSize_;
  if (fit_ == ImageFit::Contain) area = Resized(area, spriteSize_ * std::min(stretch.x, stretch.y));
  if (fit_ == ImageFit::Cover) {
    piece.source = Resized(piece.source, stretch / std::max(stretch.x, stretch.y));
  }
  painter.Add(area, TintedColor(), piece);
}

void Image::PaintSlices(Painter& painter, DrawSprite piece) const {
  const Rect area = painter.bounds();
  // Borders shrink to half the area at most: 30 units in a width of 40 become 20, and the middle
  // pieces, now empty, are dropped by Painter::Add.
  const float edge = std::min({sliceUnits_, area.width / 2, area.height / 2});
  const std::array cuts{0.0f, sliceShare_, 1 - sliceShare_, 1.0f};
  const std::array xs{area.x, area.x + edge, area.Max().x - edge, area.Max().x};
  // Runs from the top down, against the node's upward y, to match the rows of the source.
  const std::array ys{area.Max().y, area.Max().y - edge, area.y + edge, area.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t col = 0; col < 3; ++col) {
      piece.source = {cuts[col], cuts[row], cuts[col + 1] - cuts[col], cuts[row + 1] - cuts[row]};
      const Rect part{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      painter.Add(part, TintedColor(), piece);
    }
  }
}

void Image::PaintTiles(Painter& painter, DrawSprite piece) const {
  const Rect area = painter.bounds();
  // Rounding up lets the last tiles stick out: a width of 250 with tiles of 100 takes 3 columns,
  // and the clip cuts the third in half.
  painter.ClipTo(area);
  const auto columns = static_cast<int>(std::ceil(area.width / tileSize_.x));
  const auto rows = static_cast<int>(std::ceil(area.height / tileSize_.y));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A rectangle starts at its bottom left, hence the extra -1: the first row begins one tile
      // below the top.
      const Vec2 corner = Vec2{area.x, area.Max().y} + tileSize_ * Vec2(column, -row - 1);
      painter.Add({corner.x, corner.y, tileSize_.x, tileSize_.y}, TintedColor(), piece);
    }
  }
}

bool Image::Describe(SeenNode& seen) {
  seen.sprite = sprite_.name();
  seen.greyscale = greyscale_;
  return static_cast<bool>(sprite_);
}

}  // namespace recollect
