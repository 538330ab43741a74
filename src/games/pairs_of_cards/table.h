// The setting of pairs of cards: a wooden table seen from above, with a cloth under a lamp for the
// cards, and tea and a score pad beside it.
#pragma once

#include "engine/node.h"

namespace recollect {

/// Adds "Table", which fills the parent. "Table/Cloth" lies that far from its edges, and
/// "Table/Cloth/Props" lie on the wood above and below it.
void AddCardTable(Node& parent, Insets cloth);

}  // namespace recollect
