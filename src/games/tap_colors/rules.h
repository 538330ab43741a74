// Tap colours: a wheel of lamps shows a sequence that grows by one colour in each phase, and one
// wrong tap ends the level. These are its colours, its levels and its score.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "games/common/level.h"

namespace recollect {

class Random;

enum class TC_GameColors : std::uint8_t { Yellow, Green, Cyan, Blue, Purple, Pink, Red, Orange };

/// The number of lamps. A table may hold any other number, which plays as `PANEL_4`.
enum class TC_PanelModes : std::int32_t { PANEL_4 = 4, PANEL_6 = 6, PANEL_8 = 8 };

/// "yellow": names a colour's pictures and its tone.
std::string_view NameOf(TC_GameColors color);
/// A panel's lamps, clockwise.
std::vector<TC_GameColors> ColorsOf(TC_PanelModes panelMode);

struct TC_Level : Level {
  TC_PanelModes panelMode_ = TC_PanelModes::PANEL_4;
  int maxPhase_ = 0;  ///< The number of phases, and so the length of the sequence.
  std::vector<TC_GameColors> colors_;

  static TC_Level Read(LevelRow& row);

  /// A colour may come again, also twice running.
  std::vector<TC_GameColors> CreateSequence(Random& random) const;
};

/// The share of a perfect run's taps; only a level that was played to its end reaches 100.
int TapColorsScore(int maxPhase, int correctTaps);

}  // namespace recollect
