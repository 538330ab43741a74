// Arithmetic on premultiplied pixels. It works on two channels at a time, each in its own half of
// a word.
#pragma once

#include <cmath>

#include "host/painting/bitmap.h"

namespace recollect {

constexpr Pixel kOpaque = 0xFF000000;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kEvenChannels = 0x00FF00FF;

constexpr unsigned AlphaOf(Pixel pixel) { return pixel >> 24; }

/// A share from 0 to 1 as a number from 0 to 255; NaN counts as 0.
inline unsigned ToByte(float share) {
  return share > 0 ? static_cast<unsigned>(std::min(share, 1.0f) * 510 + 1) / 2 : 0;
}

/// Every channel times `amount` / 255, rounded.
constexpr Pixel Faded(Pixel pixel, unsigned amount) {
  const auto pair = [amount](Pixel channels) {
    const Pixel product = (channels & kEvenChannels) * amount + 0x00800080;
    return (product + (product >> 8 & kEvenChannels)) >> 8 & kEvenChannels;
  };
  return pair(pixel) | pair(pixel >> 8) << 8;
}

constexpr Pixel Over(Pixel top, Pixel bottom) { return top + Faded(bottom, 255 - AlphaOf(top)); }

/// From `a` at 0 to `b` at 256.
constexpr Pixel Mixed(Pixel a, Pixel b, unsigned amount) {
  const auto pair = [amount](Pixel from, Pixel to) {
    return ((from & kEvenChannels) * (256 - amount) + (to & kEvenChannels) * amount) >> 8 &
           kEvenChannels;
  };
  return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

constexpr Pixel Tinted(Pixel pixel, Pixel tint) {
  Pixel result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    result |= Faded(pixel >> shift & 0xFF, tint >> shift & 0xFF) << shift;
  }
  return result;
}

inline Pixel ToPixel(Color c) {
  return Faded(kOpaque | ToByte(c.r) << 16 | ToByte(c.g) << 8 | ToByte(c.b), ToByte(c.a));
}

}  // namespace recollect
