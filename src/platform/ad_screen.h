// The screen that banners are sized for, where the ad clients do not go by the display's own.
#pragma once

#include "platform/geometry.h"

namespace recollect {

/// At this density a density-independent pixel is one pixel.
inline constexpr float kDpPerInch = 160;

struct AdScreen {
  Vec2 pixelSize{0, 0};
  float dpi = 0;  ///< 0 when unknown.
};

}  // namespace recollect
