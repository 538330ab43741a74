/*
 * Turns a showing of signals into a list of positions and taps that list back. Both halves index
 * into the list from BoardControls, so the board must keep the same controls in the same order
 * between watching and repeating. The prompts in the status text mark where a showing begins and
 * ends.
 */
#include "support/players/sequence_player.h"

#include <optional>

#include "foundation/localization.h"

namespace recollect {
namespace {

bool IsPrompted(Simulator& app, const std::string& textCode) {
  return app.TextOf("StatusText") == Localization::Instance->GetText(textCode);
}

std::optional<std::size_t> Signalling(Simulator& app, std::string_view signal) {
  for (const SeenNode& seen : app.FindAll(signal)) {
    // A signal without a colour, or fully transparent, counts as out of view.
    if (!seen.color || seen.color->a == 0) continue;
    const auto controls = BoardControls(app);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (seen.path.starts_with(controls[i].path + "/")) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<SeenNode> BoardControls(Simulator& app) {
  auto screen = app.Screen();
  std::erase_if(screen, [](const SeenNode& node) {
    return !node.isControl || node.path.find("/CanvasGamePanel/") == std::string::npos;
  });
  return screen;
}

std::vector<std::size_t> WatchSequence(Player& player, std::string_view signal) {
  Simulator& app = player.app();
  if (!player.Watch([&] { return IsPrompted(app, "TC_memorize"); })) return {};
  std::vector<std::size_t> sequence;
  std::optional<std::size_t> before = Signalling(app, signal);
  const bool ended = player.Watch([&] {
    const auto now = Signalling(app, signal);
    // Only a change counts: looks of none, 2, 2, none, 2, 4 give 2, 2, 4. A control that signals
    // twice running needs a look without a signal in between.
    if (now && now != before) sequence.push_back(*now);
    before = now;
    return IsPrompted(app, "TC_repeat");
  });
  // A part of a sequence is dropped, so callers can take empty as failure.
  if (!ended) sequence.clear();
  return sequence;
}

void RepeatSequence(Player& player, const std::vector<std::size_t>& sequence,
                    std::size_t rightTaps) {
  const auto controls = BoardControls(player.app());
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    // The next control is the wrong one, wrapping round: of four, 3 gives 0. It ends the repeat. A
    // rightTaps equal to the length is never reached, so nothing goes wrong then.
    if (i == rightTaps) return player.Tap(controls[(sequence[i] + 1) % controls.size()]);
    player.Tap(controls[sequence[i]]);
  }
}

}  // namespace recollect
