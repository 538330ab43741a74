// The scene "RiskyRoad".
#pragma once

namespace recollect {

class Node;

void BuildRiskyRoadScene(Node& root);

}  // namespace recollect
