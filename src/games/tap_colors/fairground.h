// The setting of tap colours: a fair at dusk.
#pragma once

namespace recollect {

class Node;

/// The bunting hangs `top` units below the top of `setting`, and the tents reach `sunk` units below
/// its bottom.
void AddFairground(Node& setting, float top, float sunk);

}  // namespace recollect
