// Remembers the pictures, and taps the others. Each mistake is a new picture that is overlooked;
// the player then ends the level on an old one.
#include <optional>
#include <set>

#include "support/players/player.h"

namespace recollect {
namespace {

constexpr std::string_view kPictures = "find_the_new/cards/";
constexpr double kSecondsForCurtain = 0.6;

}  // namespace

bool PlayFindTheNew(Player& player) {
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  auto screen = player.app().Screen();
  std::set<std::string> shown;
  for (const SeenNode& card : player.Numbered("ShownCard_")) {
    shown.insert(Player::SpriteOf(screen, card, kPictures));
  }
  if (!player.Watch([&] { return player.app().CanTap("Card_0"); })) return false;
  player.Wait(kSecondsForCurtain);

  screen = player.app().Screen();
  std::optional<SeenNode> old;
  bool overlooked = false;
  for (const SeenNode& card : player.Numbered("Card_")) {
    if (shown.contains(Player::SpriteOf(screen, card, kPictures))) {
      old = card;
    } else if (player.Errs()) {
      overlooked = true;
    } else {
      player.Tap(card);
    }
  }
  if (overlooked && old) player.Tap(*old);
  return true;
}

}  // namespace recollect
