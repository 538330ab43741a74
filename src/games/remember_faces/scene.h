// The scene "RememberFaces".
#pragma once

namespace recollect {

class Node;

void BuildRememberFacesScene(Node& root);

}  // namespace recollect
