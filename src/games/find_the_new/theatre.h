// The setting of find the new: a little theatre, whose blue curtain closes over the shown pictures
// and opens on the grid to be played.
#pragma once

#include "engine/node.h"
#include "engine/signal.h"

namespace recollect {

class Shape;

/// The curtain. Showing its node plays it once; hiding the node calls it off.
class FN_BlueFadeScript : public Component {
 public:
  /// Nothing behind it can be seen.
  Signal<> Closed;

  // The events of its clip.
  void GoToGame() { Closed.Raise(); }
  void Disable() { node().Hide(); }
};

/// Hidden.
FN_BlueFadeScript& AddCurtain(Node& parent);

/// What stands behind the cards: the lit wall, the boards and the side drapes. The boards end
/// `apron` units above the bottom.
void AddTheatre(Shape& wall, float apron);

/// The hanging along the top, named "Valance", which belongs in front of the curtain.
Node& AddValance(Node& parent, float top);

}  // namespace recollect
