// Remembers where the obstacles stood, and draws the shortest road around them. A mistake is a road
// over one obstacle.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "support/players/player.h"

namespace recollect {
namespace {

constexpr int kRounds = 3;
constexpr double kSecondsPerStep = 0.2;

// Cells are numbered row by row on a square: with side 5, cell 7 is row 1, column 2.
struct RememberedField {
  int side = 0;
  int goal = 0;
  std::set<int> obstacles;

  int Distance(int a, int b) const {
    // Steps along rows and columns, without diagonals: from 7 to 13 with side 5 is 1 + 1 = 2.
    return std::abs(a / side - b / side) + std::abs(a % side - b % side);
  }

  /// Takes the road to the goal in at most that many steps, over exactly `hits` obstacles.
  bool Complete(std::vector<int>& road, int steps, int hits) const {
    // Cuts off roads that have crossed too many obstacles or can no longer reach the goal in the
    // steps left.
    if (hits < 0 || Distance(road.back(), goal) > steps) return false;
    // The goal ends the road, so a hit still owed there makes it fail, and the search goes back
    // for another way.
    if (road.back() == goal) return hits == 0;
    for (int next = 0; next < side * side; ++next) {
      if (Distance(road.back(), next) != 1 || std::count(road.begin(), road.end(), next)) continue;
      road.push_back(next);
      if (Complete(road, steps - 1, obstacles.contains(next) ? hits - 1 : hits)) return true;
      // Undone on failure, so that the road is back at its start for the caller's next try.
      road.pop_back();
    }
    return false;
  }
};

/// The cells that show one of those pictures.
std::set<int> CellsWith(Player& player, std::initializer_list<std::string> pictures) {
  const auto screen = player.app().Screen();
  const auto cells = player.Numbered("Cell_");
  std::set<int> found;
  // The index is the place in the list from Numbered, not the number in the name; the players look
  // cells up in the same kind of list.
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    const std::string topmost = Player::SpriteOf(screen, cells[cell], "risky_road/");
    for (const std::string& picture : pictures) {
      if (topmost == "risky_road/" + picture) found.insert(cell);
    }
  }
  return found;
}

std::set<int> Animals(Player& player) { return CellsWith(player, {"rabbit", "dog", "mouse"}); }
std::set<int> Goals(Player& player) { return CellsWith(player, {"carrot", "bone", "cheese"}); }

bool PlayRound(Player& player) {
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  // The obstacles are noted while the countdown is up, and the road is drawn only after it has
  // gone.
  const auto obstacles = CellsWith(player, {"fox", "crab", "cactus", "urchin", "cat"});
  if (!player.Watch([&] { return !player.SeesCountdown(); })) return false;
  const auto animals = Animals(player);
  const auto goals = Goals(player);
  if (animals.size() != 1 || goals.size() != 1) return false;

  const auto cells = player.Numbered("Cell_");
  const RememberedField field{static_cast<int>(std::sqrt(cells.size())), *goals.begin(), obstacles};
  const int hits = player.Errs() ? 1 : 0;
  std::vector<int> road{*animals.begin()};
  // The limit grows by one each time, so the first road found is a shortest one. With 25 cells a
  // road without repeats has at most 24 steps, so giving up at 25 misses none.
  for (int steps = 1; !field.Complete(road, steps, hits); ++steps) {
    if (steps == std::ssize(cells)) return false;
  }

  player.app().Down(cells[road.front()].rect.Centre());
  for (const int cell : road) {
    player.app().Move(cells[cell].rect.Centre());
    // Frames must pass between the moves, so that the game sees the pointer in each cell and not
    // only in the last.
    player.Wait(kSecondsPerStep);
  }
  player.app().Up();
  return true;
}

}  // namespace

bool DrawAnyRoad(Player& player) {
  const auto animals = Animals(player);
  const auto goals = Goals(player);
  if (animals.size() != 1 || goals.size() != 1) return false;
  const auto cells = player.Numbered("Cell_");
  const int side = static_cast<int>(std::sqrt(cells.size()));
  int at = *animals.begin();
  const int goal = *goals.begin();
  player.app().Down(cells[at].rect.Centre());
  while (at != goal) {
    // The column is put right first, then the row. With side 5, from 7 to 20, the road is 6, 5,
    // 10, 15, 20.
    if (at % side != goal % side) {
      at += at % side < goal % side ? 1 : -1;
    } else {
      at += at < goal ? side : -side;
    }
    player.app().Move(cells[at].rect.Centre());
    player.Wait(kSecondsPerStep);
  }
  player.app().Up();
  return true;
}

bool PlayRiskyRoad(Player& player) {
  for (int round = 0; round < kRounds; ++round) {
    if (!PlayRound(player)) return false;
  }
  return true;
}

}  // namespace recollect
