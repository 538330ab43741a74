// The shapes that a movement can have over time.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace recollect {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  OutQuart,
  InBack,
  OutBack,
  OutBounce,
  Step,  ///< Holds the old value and jumps at the end.
};

/// Maps 0..1 of the time to the share of the way.
float Eased(Ease ease, float t);

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace recollect
