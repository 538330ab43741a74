// Remembers where each picture lay, and turns the pairs. A mistake is one wrong pair.
#include <map>

#include "support/players/player.h"

namespace recollect {
namespace {

constexpr int kRounds = 4;

bool PlayRound(Player& player) {
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  player.Wait(0.5);
  const auto screen = player.app().Screen();
  std::map<std::string, std::vector<SeenNode>> pairs;
  for (const SeenNode& card : player.Numbered("Card_")) {
    pairs[Player::SpriteOf(screen, card, "pairs_of_cards/")].push_back(card);
  }
  if (!player.Watch([&] { return !player.SeesCountdown(); })) return false;

  // All the mistakes are spent in the first round that gets here. The map is sorted by picture, so
  // its first and last entries differ as long as there are two pictures; two mistakes make four
  // taps before the real pairs.
  while (player.Errs()) {
    player.Tap(pairs.begin()->second.front());
    player.Tap(pairs.rbegin()->second.front());
    player.Wait(0.5);
  }
  for (const auto& [picture, cards] : pairs) {
    // A picture seen once, or more than twice, means that the cards were misread.
    if (cards.size() != 2) return false;
    for (const SeenNode& card : cards) player.Tap(card);
  }
  return true;
}

}  // namespace

bool PlayPairsOfCards(Player& player) {
  for (int round = 0; round < kRounds; ++round) {
    if (!PlayRound(player)) return false;
  }
  return true;
}

}  // namespace recollect
