// What the two local ad networks share: plain cards marked "Ad", which outlive scenes, and the
// terms on which they are shown.
#pragma once

#include <functional>

#include "engine/node.h"
#include "platform/ad_screen.h"

namespace recollect {

// What a card is reported to have earned.
inline constexpr double kBannerDollars = 0.0005;
inline constexpr double kFullScreenDollars = 0.02;

inline constexpr const char* kLocalNetworkName = "local";
inline constexpr const char* kNoConsentError = "The player has not agreed to ads";
inline constexpr const char* kNotReadyError = "No ad is ready";

/// Asked at every load and show, so that a consent that is withdrawn ends the ads at once.
bool HasAdConsent();

/// The cards grow and shrink with the window, whatever the monitor's density: to them the canvas is
/// a phone's screen, with one unit to a density-independent pixel.
AdScreen CanvasAsAdScreen();

/// A strip "AdBanner" along the bottom, seen while it is both filled and wanted. It is always of
/// the standard size, the only one that fits the room that the levels keep free.
class BannerCard {
 public:
  BannerCard() = default;
  BannerCard(const BannerCard&) = delete;
  BannerCard& operator=(const BannerCard&) = delete;
  ~BannerCard() { Clear(); }

  void Fill(std::function<void()> onClicked, std::function<void()> onFirstSeen);
  void SetWanted(bool wanted);
  void Clear();

 private:
  Ref<Node> strip_;
  std::function<void()> onFirstSeen_;
  bool wanted_ = false;
};

/// A card "FullScreenAd" that pauses the app until its button or the back key closes it.
void OpenFullScreenCard(std::function<void()> onClicked, std::function<void()> onClosed);

}  // namespace recollect
