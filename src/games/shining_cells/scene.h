// The scene "ShiningCells".
#pragma once

namespace recollect {

class Node;

void BuildShiningCellsScene(Node& root);

}  // namespace recollect
