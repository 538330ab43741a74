// Shows a sprite in its node's rectangle, multiplied by the graphic's colour.
#pragma once

#include <cstdint>

#include "engine/graphic.h"
#include "engine/sprite.h"

namespace recollect {

enum class ImageFit : std::uint8_t {
  Contain,  ///< Keeps its proportions and shows all of itself.
  Cover,    ///< Keeps its proportions and fills the rectangle.
  Stretch,
};

class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, ImageFit fit = ImageFit::Contain);

  const Sprite& sprite() const { return sprite_; }
  /// Without a sprite nothing is drawn; one that does not exist is logged as an error.
  Image& SetSprite(Sprite sprite);
  Image& SetGreyscale(bool greyscale);
  /// Nine-slice: the outer `share` of the picture is drawn `units` wide, and the rest stretches.
  Image& SetSlices(float share, float units);
  /// Repeats the picture from the top left, each copy that large.
  Image& SetTiles(Vec2 tileSize);

  void Paint(Painter& painter) override;
  bool Describe(SeenNode& seen) override;

 private:
  void PaintSlices(Painter& painter, DrawSprite piece) const;
  void PaintTiles(Painter& painter, DrawSprite piece) const;

  Sprite sprite_;
  Vec2 spriteSize_{0, 0};
  ImageFit fit_;
  bool greyscale_ = false;
  float sliceShare_ = 0;
  float sliceUnits_ = 0;
  Vec2 tileSize_{0, 0};
};

}  // namespace recollect
