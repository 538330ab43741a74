// What the promotion adds to the menu, all of it after the games.
#pragma once

namespace recollect {

class Node;

/// The "More Games" entry: a tile like the games' own.
Node& AddStoreEntry(Node& gamesGrid);
/// A heading, the bar and the two picture buttons.
void AddPromotions(Node& column);

}  // namespace recollect
