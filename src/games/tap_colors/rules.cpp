/*
 * Holds the game's tables and sums, apart from any scene. Read derives a level's colours from its
 * mode and CreateSequence draws only from those, so a sequence never asks for a lamp that the
 * wheel lacks.
 */
#include "games/tap_colors/rules.h"

#include <array>

#include "engine/random.h"

namespace recollect {

std::string_view NameOf(TC_GameColors color) {
  // In the order of the enum, whose value is the index.
  constexpr auto kNames = std::to_array<std::string_view>(
      {"yellow", "green", "cyan", "blue", "purple", "pink", "red", "orange"});
  return kNames.at(static_cast<std::size_t>(color));
}

std::vector<TC_GameColors> ColorsOf(TC_PanelModes panelMode) {
  using enum TC_GameColors;
  switch (panelMode) {
    case TC_PanelModes::PANEL_8: return {Yellow, Orange, Red, Pink, Purple, Blue, Cyan, Green};
    case TC_PanelModes::PANEL_6: return {Yellow, Orange, Red, Purple, Blue, Green};
    default: return {Yellow, Red, Blue, Green};
  }
}

TC_Level TC_Level::Read(LevelRow& row) {
  TC_Level level;
  level.panelMode_ = static_cast<TC_PanelModes>(row.Int());
  level.maxPhase_ = row.Int();
  level.colors_ = ColorsOf(level.panelMode_);
  row.Require(level.maxPhase_ > 0, "there must be a phase");
  return level;
}

std::vector<TC_GameColors> TC_Level::CreateSequence(Random& random) const {
  std::vector<TC_GameColors> sequence(maxPhase_);
  for (TC_GameColors& color : sequence) color = random.Pick(colors_);
  return sequence;
}

int TapColorsScore(int maxPhase, int correctTaps) {
  // Phase n takes n taps, so four phases take 4 * 5 / 2 = 10. The division below rounds down, so a
  // single missing tap keeps the score under the best one, on which the manager's Won relies.
  const int perfect = maxPhase * (maxPhase + 1) / 2;
  return correctTaps * kBestScore / perfect;
}

}  // namespace recollect
