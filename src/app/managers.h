// The services that live for the whole run, and the order in which they start.
#pragma once

namespace recollect {

class Node;

/// Makes the managers that do not exist yet. A scene that can come first calls this before it adds
/// anything else.
void AddManagers(Node& root);

}  // namespace recollect
