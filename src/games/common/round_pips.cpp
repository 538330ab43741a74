/*
 * Redraws the row of round dots from scratch on each call, so no state is kept between rounds.
 */
#include "games/common/round_pips.h"

#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kPipSize = 6;
constexpr float kCurrentPipWidth = 16;
constexpr Color kComingPip = palette::kWhite.WithAlpha(0.35f);

}  // namespace

void RoundPips::Show(int round, int rounds) {
  node().DestroyChildren();
  for (int pip = 1; pip <= rounds; ++pip) {
    // For round 2 of 3, the first dot is small and filled, the second wide and filled, the third
    // small and pale.
    AddShape(node(), "Pip", pip <= round ? palette::kAction : kComingPip, kRound)
        .node()
        .SetWidth(pip == round ? kCurrentPipWidth : kPipSize);
  }
}

RoundPips& AddRoundPips(Node& header) {
  Node& row = header.AddChild("Rounds").DockBottom(kPipSize, {.bottom = 7});
  row.Add<ListLayout>(List{.axis = Axis::Horizontal, .spacing = 5});
  return row.Add<RoundPips>();
}

}  // namespace recollect
