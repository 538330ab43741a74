// The scene "PairsOfCards".
#pragma once

namespace recollect {

class Node;

void BuildPairsOfCardsScene(Node& root);

}  // namespace recollect
