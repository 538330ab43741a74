// The colours of every screen. Text on any of the grounds here has a contrast of 4.5 : 1 or more.
#pragma once

#include "platform/geometry.h"

namespace recollect::palette {

inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kPaper = Rgb(0xFFF8EE);
inline constexpr Color kPaperShade = Rgb(0xE6DCCB);
/// Darkens any ground as `kPaperShade` darkens paper.
inline constexpr Color kShade = Rgb(0x6B5030).WithAlpha(0.17f);
inline constexpr Color kInk = Rgb(0x23204A);
inline constexpr Color kQuiet = Rgb(0x625F80);
inline constexpr Color kMain = Rgb(0x4F46C8);
inline constexpr Color kMainDeep = Rgb(0x37309A);
inline constexpr Color kMainSoft = Rgb(0xEAE7FB);
/// The one obvious thing to do on a screen; its text is ink.
inline constexpr Color kAction = Rgb(0xFFC247);
inline constexpr Color kRight = Rgb(0x1B7F4D);
inline constexpr Color kRightSoft = Rgb(0xDFF4E4);
inline constexpr Color kWrong = Rgb(0xC93434);
inline constexpr Color kWrongSoft = Rgb(0xFCE0DD);
inline constexpr Color kLocked = Rgb(0x5B5878);
/// Dims the screen behind a popup.
inline constexpr Color kScrim = kInk.WithAlpha(0.62f);

/// The darker lip under a face of that colour.
constexpr Color LipOf(Color face) {
  if (face == kWhite) return kShade;
  if (face == kAction) return Rgb(0xDF9A1B);
  // Darkens most what is least there, so that a pastel deepens instead of turning grey.
  const auto deepen = [](float channel) { return channel * (0.62f + 0.28f * channel * channel); };
  return {deepen(face.r), deepen(face.g), deepen(face.b), face.a};
}

}  // namespace recollect::palette
