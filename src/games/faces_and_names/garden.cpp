#include "games/faces_and_names/garden.h"

#include "theme/pieces.h"

namespace recollect {
namespace {

/// Both are as wide as the widest screen; a narrower one shows their middle.
constexpr Vec2 kGardenSize{500, 250};
constexpr Vec2 kBuntingSize{500, 136};

}  // namespace

void AddGarden(Node& ground, float top) {
  AddImage(ground, "Sky", Sprite("faces_and_names/sky"), ImageFit::Stretch);
  AddImage(ground, "Garden", Sprite("faces_and_names/garden"))
      .node()
      .Place(anchor::kBottom, {0, 0}, kGardenSize);
  AddImage(ground, "Bunting", Sprite("faces_and_names/bunting"))
      .node()
      .Place(anchor::kTop, {0, -top}, kBuntingSize);
}

}  // namespace recollect
