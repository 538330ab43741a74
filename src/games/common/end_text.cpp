/*
 * Picks one of the end texts at random from the band that the score falls in.
 */
#include "games/common/end_text.h"

#include <array>

#include "engine/random.h"

namespace recollect {
namespace {

struct Band {
  int lowestScore;
  char letter;
  int texts;
};

constexpr auto kBands =
    std::to_array<Band>({{0, 'a', 3}, {51, 'b', 3}, {71, 'c', 3}, {91, 'd', 2}});

}  // namespace

std::string EndTextCodeByBand(std::string_view prefix, int score, Random& random) {
  Band reached = kBands.front();
  for (const Band& band : kBands) {
    // Bands ascend, so the last match wins: 75 passes 0, 51 and 71 and ends at 'c'.
    if (score >= band.lowestScore) reached = band;
  }
  return std::string(prefix) + reached.letter + std::to_string(random.Range(1, reached.texts + 1));
}

}  // namespace recollect
