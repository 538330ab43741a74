// A row of dots under a level's title that shows which round is being played.
#pragma once

#include "engine/node.h"

namespace recollect {

class RoundPips : public Component {
 public:
  /// `round` counts from 1; no rounds show no dots.
  void Show(int round, int rounds);
};

RoundPips& AddRoundPips(Node& header);

}  // namespace recollect
