// The lengths, in canvas units, and the drawing orders that all screens share.
#pragma once

namespace recollect {

inline constexpr float kMargin = 16;
inline constexpr float kGap = 10;
inline constexpr float kCorner = 16;
inline constexpr float kLip = 4;
/// The least size of a control.
inline constexpr float kTouch = 48;
inline constexpr float kButtonHeight = 56;
inline constexpr float kHeaderHeight = 60;
/// Kept free at the bottom of a level for the banner.
inline constexpr float kBannerHeight = 56;

/// Canvas orders. A scene has 0, and popups count up from 1000.
namespace order {
inline constexpr int kDraggedPiece = 100;
inline constexpr int kOverlay = 500;
inline constexpr int kToast = 800;
inline constexpr int kFade = 900;
inline constexpr int kBanner = 950;
inline constexpr int kLoadingScreen = 20000;
inline constexpr int kSystem = 30000;
}  // namespace order

}  // namespace recollect
