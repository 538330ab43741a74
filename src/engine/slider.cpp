#include "engine/slider.h"

#include <algorithm>

namespace recollect {

void Slider::SetValue(float value) {
  if (std::exchange(value_, std::clamp(value, 0.0f, 1.0f)) != value_) Invalidate();
}

void Slider::Arrange() {
  // Never narrower than it is high, so that the least progress shows as a round dot.
  const Vec2 track = node().Size();
  fill_->DockLeft(value_ > 0 ? std::max(track.x * value_, track.y) : 0);
}

}  // namespace recollect
