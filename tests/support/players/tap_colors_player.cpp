// Repeats the lamps that lit. A mistake is a wrong tap in the second phase, which ends the level.
#include "support/players/sequence_player.h"

namespace recollect {

bool PlayTapColors(Player& player) {
  while (!player.SeesResult()) {
    const auto sequence = WatchSequence(player, "Light");
    if (sequence.empty()) return false;
    const bool errs = sequence.size() == 2 && player.Errs();
    RepeatSequence(player, sequence, errs ? 0 : sequence.size());
    // The result comes in a moment after the last tap, and the next phase's first lamp later.
    player.Wait(0.3);
  }
  return true;
}

}  // namespace recollect
