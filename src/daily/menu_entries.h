// All of daily play that lives on the menu, and how its screens lead to one another.
#pragma once

namespace recollect {

class Node;

/// Adds the challenge button and the goal panel to the menu's column, and their screens to `root`.
void AddDailyEntries(Node& root, Node& column);

}  // namespace recollect
