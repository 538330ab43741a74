#include "games/bomb/workshop.h"

#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kStripeHeight = 12;

}  // namespace

Node& AddWorkshop(Node& parent, float benchHeight) {
  Node& wall = AddImage(parent, "Wall", Sprite("bomb/pegboard_tile")).SetTiles({96, 96}).node();
  Node& bench = AddShape(wall, "Bench", Rgb(0xB98552)).node().DockBottom(benchHeight);
  AddImage(bench, "Stripes", Sprite("bomb/stripes_tile"))
      .SetTiles({96, kStripeHeight})
      .node()
      .DockTop(kStripeHeight);
  return wall;
}

void HangTools(Node& wall) {
  // Beyond the edges of the narrowest screen, where the bomb needs all the room.
  AddImage(wall, "Pliers", Sprite("bomb/pliers")).node().Centre({36, 77}, {-168, 170});
  AddImage(wall, "Screwdriver", Sprite("bomb/screwdriver")).node().Centre({20, 80}, {168, 170});
}

}  // namespace recollect
