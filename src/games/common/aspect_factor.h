// Sizes that depend on the shape of the screen, between the narrowest phone and a tablet.
#pragma once

namespace recollect {

/// 0 at an aspect of 0.46 and below, rising evenly to 1 at 0.75 and above.
float AspectFactor(float aspect);
/// Of the present screen.
float AspectFactor();

struct ByAspect {
  float narrow = 0;
  float wide = 0;

  constexpr float At(float k) const { return narrow + k * (wide - narrow); }
  /// Truncated toward zero, as cell sizes are.
  constexpr float WholeAt(float k) const { return static_cast<float>(static_cast<int>(At(k))); }
};

}  // namespace recollect
