// What the players of tap colours and bouncing balls share: watching a sequence and repeating it.
#pragma once

#include <string_view>
#include <vector>

#include "support/players/player.h"

namespace recollect {

/// The controls of the board, in drawing order.
std::vector<SeenNode> BoardControls(Simulator& app);

/// Watches one showing, until the player is told to repeat it. Gives the places in `BoardControls`
/// of those that signalled, in order: a control signals while its child of that name is in view.
/// Empty when no showing came.
std::vector<std::size_t> WatchSequence(Player& player, std::string_view signal);

/// Taps the sequence back, or its first `rightTaps` and then a wrong control.
void RepeatSequence(Player& player, const std::vector<std::size_t>& sequence,
                    std::size_t rightTaps = SIZE_MAX);

}  // namespace recollect
