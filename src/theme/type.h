// The sizes of type. Each may shrink to fit a long translation, but never below `kSmallest`.
#pragma once

#include "engine/text.h"
#include "theme/palette.h"

namespace recollect::type {

inline constexpr float kSmallest = 14;

inline constexpr TextStyle kFigure{44, 24, palette::kInk};
inline constexpr TextStyle kTitle{23, kSmallest, palette::kInk};
inline constexpr TextStyle kHeading{19, kSmallest, palette::kInk};
inline constexpr TextStyle kBody{16, kSmallest, palette::kInk};
inline constexpr TextStyle kCaption{kSmallest, kSmallest, palette::kQuiet};

}  // namespace recollect::type
