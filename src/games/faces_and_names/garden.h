// The garden party at which the people are introduced.
#pragma once

#include "engine/node.h"

namespace recollect {

/// Fills `ground`. The bunting hangs from `top` units below its upper edge; with less than 0 it is
/// partly out of sight.
void AddGarden(Node& ground, float top);

}  // namespace recollect
