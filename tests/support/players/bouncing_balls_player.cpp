// Taps the balls that bounced. A mistake is a round lost at its first tap.
#include "support/players/sequence_player.h"

namespace recollect {

bool PlayBouncingBalls(Player& player) {
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    const auto sequence = WatchSequence(player, "Burst");
    if (sequence.empty()) return false;
    RepeatSequence(player, sequence, player.Errs() ? 0 : sequence.size());
  }
  return true;
}

}  // namespace recollect
