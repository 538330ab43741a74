// The base of everything that is drawn. A node has at most one graphic, which fills its rectangle.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "platform/display.h"

namespace recollect {

struct PlacedNode;
struct SeenNode;

/// Adds one node's items to the frame.
class Painter {
 public:
  Painter(DrawList& list, const PlacedNode& placed);

  /// The node's rectangle in its own space, where (0, 0) is the centre and y points up.
  const Rect& bounds() const { return bounds_; }
  /// Cuts off later items outside that part of the node.
  void ClipTo(const Rect& area);
  /// `degrees` turns the item about its centre. `opaque` is the graphic's `OpaqueRect`, where this
  /// item paints it.
  void Add(const Rect& area, Color color, decltype(DrawItem::what) what, float degrees = 0,
           const OpaqueArea& opaque = {});

 private:
  DrawList& list_;
  const PlacedNode& placed_;
  Rect bounds_;
  Rect clip_;
};

enum class FillMode : std::uint8_t { FromLeft, Radial };

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  /// A second factor on the colour, which belongs to the graphic's button.
  void SetTint(Color tint) { Change(tint_, tint); }
  Color TintedColor() const { return color_ * tint_; }

  /// How much of a shape or picture is drawn, from 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }
  FillMode fillMode() const { return fillMode_; }
  void SetFillMode(FillMode mode) { Change(fillMode_, mode); }

  virtual void Paint(Painter& painter) = 0;
  /// Of `bounds`, its node's rectangle in its own space, the one rectangle, less its rounded
  /// corners, that it paints wholly in its colour, so that nothing beneath shows there while that
  /// colour is opaque; empty when there is none. What an opaque screen hides and where the host
  /// starts painting both follow from it.
  virtual OpaqueArea OpaqueRect(const Rect& /*bounds*/) const { return {}; }
  /// Adds what a player would see of it; false when that is nothing.
  virtual bool Describe(SeenNode& /*seen*/) { return true; }

 protected:
  void OnEnable() override { MarkChanged(); }
  void OnDisable() override { MarkChanged(); }

  /// Clips the painter to a linear fill, and returns the sweep of a radial one.
  float ApplyFill(Painter& painter) const;
  static void MarkChanged();

  template <class T>
  static bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    MarkChanged();
    return true;
  }

 private:
  Color color_;
  Color tint_;
  float fillAmount_ = 1;
  FillMode fillMode_ = FillMode::FromLeft;
};

}  // namespace recollect
