/*
 * Adds a stretched sky, bunting at the top edge and tents at the bottom edge, the last two shifted
 * by the caller's offsets.
 */
#include "games/tap_colors/fairground.h"

#include "theme/pieces.h"

namespace recollect {

void AddFairground(Node& setting, float top, float sunk) {
  AddImage(setting, "Sky", Sprite("tap_colors/sky"), ImageFit::Stretch);
  AddImage(setting, "Bunting", Sprite("tap_colors/bunting"))
      .node()
      .Place(anchor::kTop, {0, 6 - top}, {500, 56});
  AddImage(setting, "Tents", Sprite("tap_colors/fair"))
      .node()
      .Place(anchor::kBottom, {0, -sunk}, {500, 170});
}

}  // namespace recollect
