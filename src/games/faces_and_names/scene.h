// The scene "FacesAndNames".
#pragma once

namespace recollect {

class Node;

void BuildFacesAndNamesScene(Node& root);

}  // namespace recollect
