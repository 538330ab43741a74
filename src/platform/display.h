// The screen: its size, how wide a text is, and the list of things that a host draws on it.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace recollect {

enum class Font : std::uint8_t {
  Body,
  Code,  ///< Fixed width; tells 0 from O.
};

/// A box with smooth, rounded corners. Half the shorter side as the radius makes a pill or disc.
struct DrawShape {
  float cornerRadius = 0;
  float outline = 0;  ///< Above 0, only a line this wide along the inside of the edge.
  float sweep = 1;    ///< The share that is drawn, clockwise from twelve o'clock.
};

/// A picture, or a piece of it, stretched over the item's box.
struct DrawSprite {
  std::string_view name;
  Rect source{0, 0, 1, 1};  ///< In fractions of the picture, from its top left.
  bool greyscale = false;
  float sweep = 1;
};

/// One line of text in one colour. The item's box is as wide as `Display::TextWidth` said and
/// one `fontSize` high; capital letters are centred in it, and the ink may reach beyond it.
struct DrawText {
  std::string_view text;
  Font font = Font::Body;
  float fontSize = 0;  ///< The em, in the box's own units.
};

struct DrawItem {
  /// Maps the box from (0, 0), its top left, to `size` onto pixels counted from the screen's top
  /// left. It may turn, mirror and stretch the box.
  Transform transform;
  Vec2 size{0, 0};
  Color color;  ///< Multiplies a picture; is the colour of a shape or a text.
  Rect clip;    ///< In pixels.
  std::variant<DrawShape, DrawSprite, DrawText> what;
  /// The part of the box that it paints wholly in its colour, so that nothing beneath shows there
  /// when the colour is opaque and the box upright; empty when there is none.
  OpaqueArea opaque;
};

/// One frame, back to front. Its texts are only valid during `Display::Draw`.
struct DrawList {
  Color backdrop;
  std::vector<DrawItem> items;
};

enum class ScreenOrientation : std::uint8_t {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
};

class Display {
 public:
  virtual ~Display() = default;

  /// In real pixels, also on a high-density screen.
  virtual Vec2 PixelSize() const = 0;
  /// The pixels that no notch or system bar covers, counted from the bottom left.
  virtual Rect SafeArea() const = 0;
  /// Dots per inch; 0 when unknown.
  virtual float Dpi() const = 0;
  virtual int RefreshRate() const = 0;

  virtual ScreenOrientation Orientation() const = 0;
  virtual void SetOrientation(ScreenOrientation orientation) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;

  /// The width of one line of UTF-8 text in ems, whatever size it is drawn at.
  virtual float TextWidth(std::string_view text, Font font) = 0;

  /// False while nobody looks (a minimised window, a test), so that no list needs building.
  virtual bool WantsFrames() const = 0;
  virtual void Draw(const DrawList& list) = 0;
  /// Says that a picture is about to be needed, so that its first frame does not wait for it.
  virtual void Prepare(std::string_view spriteName) = 0;
  /// The same for the pictures of items that are about to be drawn as they are in the list.
  virtual void Prepare(const DrawList& soon) = 0;
};

}  // namespace recollect
