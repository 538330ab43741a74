// The setting of the bomb: a wall with tools, and a bench along the bottom.
#pragma once

namespace recollect {

class Node;

/// Returns the wall.
Node& AddWorkshop(Node& parent, float benchHeight);
/// For a wall that fills the screen.
void HangTools(Node& wall);

}  // namespace recollect
