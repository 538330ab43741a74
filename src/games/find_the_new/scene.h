// The scene "FindTheNew".
#pragma once

namespace recollect {

class Node;

void BuildFindTheNewScene(Node& root);

}  // namespace recollect
