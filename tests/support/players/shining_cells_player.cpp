// Remembers which windows were lit, and taps them. A mistake loses a round at its first tap.
#include "support/players/player.h"

namespace recollect {
namespace {

constexpr int kRounds = 4;

bool PlayRound(Player& player) {
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  const auto screen = player.app().Screen();
  std::vector<SeenNode> lit;
  std::vector<SeenNode> dark;
  for (const SeenNode& cell : player.Numbered("Cell_")) {
    (Player::SpriteOf(screen, cell, "shining_cells/window_lit").empty() ? dark : lit)
        .push_back(cell);
  }
  if (!player.Watch([&] { return !player.SeesCountdown(); })) return false;

  if (player.Errs()) {
    player.Tap(dark.front());
  } else {
    for (const SeenNode& cell : lit) player.Tap(cell);
  }
  return true;
}

}  // namespace

bool PlayShiningCells(Player& player) {
  for (int round = 0; round < kRounds; ++round) {
    if (!PlayRound(player)) return false;
  }
  return true;
}

}  // namespace recollect
