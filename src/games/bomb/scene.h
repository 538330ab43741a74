// The scene "Bomb".
#pragma once

namespace recollect {

class Node;

void BuildBombScene(Node& root);

}  // namespace recollect
