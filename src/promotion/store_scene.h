// The store: one featured game, and the maker's other games in rows of three.
#pragma once

namespace recollect {

class Node;

void BuildCrossPromoStoreScene(Node& root);

}  // namespace recollect
