/*
 * Carries the steps that the games' players are built from: looking, waiting, tapping, dragging
 * and finding nodes on the screen. Simulated time moves on through Watch, and Wait, Tap and Drag
 * all go through it, so the onLook hook runs during them too. PlayLevel waits for the level to
 * open, hands over to the game's own function, and then waits for the result.
 */
#include "support/players/player.h"

#include "engine/text_scan.h"

namespace recollect {
namespace {

constexpr double kSecondsBetweenLooks = 0.1;
constexpr double kSecondsPerTap = 0.3;
constexpr double kSecondsForResult = 1.2;

bool PlayRounds(Player& player, MemoryGames game) {
  switch (game) {
    case MemoryGames::PairsOfCards: return PlayPairsOfCards(player);
    case MemoryGames::ShoppingList: return PlayShoppingList(player);
    case MemoryGames::CookingPizza: return PlayCookingPizza(player);
    case MemoryGames::BouncingBalls: return PlayBouncingBalls(player);
    case MemoryGames::Bomb: return PlayBomb(player);
    case MemoryGames::RiskyRoad: return PlayRiskyRoad(player);
    case MemoryGames::FindTheNew: return PlayFindTheNew(player);
    case MemoryGames::ShiningCells: return PlayShiningCells(player);
    case MemoryGames::TapColors: return PlayTapColors(player);
    case MemoryGames::FacesAndNames: return PlayFacesAndNames(player);
    case MemoryGames::RememberFaces: return PlayRememberFaces(player);
    default: return false;
  }
}

}  // namespace

bool Player::PlayLevel(MemoryGames game) {
  // The result must be gone as well, or one left from the level before would pass for this
  // level's.
  if (!Watch([this] { return app_.Sees("Game/Header") && !SeesResult(); })) return false;
  if (!PlayRounds(*this, game) || !Watch([this] { return SeesResult(); })) return false;
  Wait(kSecondsForResult);
  return app_.CanTap("PressNextLevelButton");
}

bool Player::Watch(const std::function<bool()>& seen, double limitSeconds) {
  // The half rounds to the nearest count: 0.3 / 0.1 falls just below 3 in floating point and would
  // be cut to 2 looks.
  const auto looks = static_cast<int>(limitSeconds / kSecondsBetweenLooks + 0.5);
  for (int look = 0; look < looks; ++look) {
    if (onLook) onLook();
    // Asked before time moves, so a condition that already holds costs no time. It runs once a
    // look, which lets callers collect things in it.
    if (seen()) return true;
    app_.Step(kSecondsBetweenLooks);
  }
  return false;
}

void Player::Wait(double seconds) {
  static_cast<void>(Watch([] { return false; }, seconds));
}

void Player::Tap(const SeenNode& node) {
  app_.TapAt(node.rect.Centre());
  Wait(kSecondsPerTap);
}

void Player::Drag(const SeenNode& from, const SeenNode& to) {
  app_.Drag(from.rect.Centre(), to.rect.Centre());
  Wait(kSecondsPerTap);
}

std::vector<SeenNode> Player::Numbered(std::string_view prefix) const {
  auto screen = app_.Screen();
  std::erase_if(screen, [prefix](const SeenNode& node) {
    const std::string_view name = Split(node.path, '/').back();
    // "Card_12" stays for the prefix "Card_", while "Card_Back" goes. What stays keeps the order
    // of the screen and is not sorted by number.
    return !name.starts_with(prefix) || !ParseInt(name.substr(prefix.size()));
  });
  return screen;
}

std::string Player::SpriteOf(const std::vector<SeenNode>& screen, const SeenNode& node,
                             std::string_view spritePrefix) {
  // The slash keeps "Card_1" from taking in what lies below "Card_10".
  const std::string below = node.path + "/";
  // Backwards, because what is drawn last lies on top.
  for (auto seen = screen.rbegin(); seen != screen.rend(); ++seen) {
    const bool belongs = seen->path == node.path || seen->path.starts_with(below);
    if (belongs && !seen->sprite.empty() && seen->sprite.starts_with(spritePrefix))
      return seen->sprite;
  }
  return "";
}

}  // namespace recollect
