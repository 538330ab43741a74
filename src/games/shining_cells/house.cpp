/*
 * Builds the house, its street and the night sky, and sizes the house to its grid. AddHouse must
 * come before FitAround, as it sets the references that FitAround uses and gives the grid its
 * spacing. FitAround can run again for another side or height, since it works out each size afresh
 * from the constants and the height of the node.
 */
#include "games/shining_cells/house.h"

#include <algorithm>
#include <array>

#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr Color kSky = Rgb(0x1D1A4B);
constexpr Color kStarlight = Rgb(0xB9B4EE);
constexpr Color kWall = Rgb(0x8464A8);
constexpr Color kStreet = Rgb(0x15133A);
constexpr Color kKerb = Rgb(0x4B4692);

constexpr float kWindowSpacing = 4;
constexpr float kWallMargin = 11;
constexpr float kRoofHeight = 44;
constexpr float kEaves = 7;
// Like kRooftopHeight, this is both the height at which the ornament is placed and the full height
// given to FitOrnament, and the two must agree.
constexpr float kDoorHeight = 72;
constexpr float kRooftopHeight = 40;
/// The door and the cat are left out rather than shown smaller than this share of their size.
constexpr float kSmallestOrnament = 0.55f;
constexpr Vec2 kSkylineTile{500, 260};
constexpr float kStreetLength = 3 * kSkylineTile.x;
constexpr float kStreetDepth = 500;

struct Star {
  Vec2 place;  ///< As fractions of the sky.
  float size;
};

constexpr auto kStars = std::to_array<Star>({
    {{0.06f, 0.87f}, 11},
    {{0.17f, 0.81f}, 7},
    {{0.04f, 0.72f}, 8},
    {{0.11f, 0.63f}, 6},
    {{0.36f, 0.79f}, 9},
    {{0.52f, 0.88f}, 7},
    {{0.63f, 0.77f}, 7},
    {{0.76f, 0.88f}, 8},
    {{0.95f, 0.88f}, 10},
    {{0.89f, 0.66f}, 7},
});

Node& AddPicture(Node& parent, const std::string& name, const std::string& picture,
                 ImageFit fit = ImageFit::Contain) {
  return AddImage(parent, name, Sprite("shining_cells/" + picture), fit).node();
}

/// Gives the ornament as much of `room` as it can use, and returns what it took.
float FitOrnament(Node& ornament, float fullHeight, float room) {
  // Room of 46 for a door of 72 gives 0.64, so it is shown and takes 46. Room of 14 for a rooftop
  // of 40 gives 0.35, so it is hidden and takes 0.
  const float share = std::min(room / fullHeight, 1.0f);
  ornament.SetActive(share >= kSmallestOrnament).SetScale(share);
  return ornament.active() ? share * fullHeight : 0;
}

void AddStreet(Node& plot) {
  AddImage(plot, "Skyline", Sprite("shining_cells/skyline"))
      .SetTiles(kSkylineTile)
      .node()
      .Place(anchor::kBottom, {0, 0}, {kStreetLength, kSkylineTile.y});
  Node& street = AddShape(plot, "Street", kStreet).node();
  // Lowered by its own depth, so that its top edge lies on the bottom edge of the plot.
  street.Place(anchor::kBottom, {0, -kStreetDepth}, {kStreetLength, kStreetDepth});
  AddShape(street, "Kerb", kKerb).node().DockTop(5);
}

}  // namespace

void SC_House::FitAround(int side, float cellSize) {
  Grid& grid = cellContainer_->Edit();
  grid.columns = side;
  grid.cellSize = {cellSize, cellSize};

  // Spacing lies only between windows, so one is taken off: side 3 with cells of 60 gives 3 * 64 -
  // 4 + 22 = 210. The grid is square, so this is also the height of its part of the wall.
  const float width =
      static_cast<float>(side) * (cellSize + kWindowSpacing) - kWindowSpacing + 2 * kWallMargin;
  // In a node 340 high, a width of 210 leaves 86: the door takes 72 and the rooftop is offered 14.
  // A negative rest hides both.
  const float spare = node().Size().y - width - kRoofHeight;
  const float groundFloor = FitOrnament(*door_, kDoorHeight, spare);
  FitOrnament(*rooftop_, kRooftopHeight, spare - groundFloor);
  node().SetWidth(width);
  wall_->DockBottom(width + groundFloor);
  cellContainer_->node().DockTop(width);
}

SC_House& AddHouse(Node& plot) {
  auto& house = plot.Add<SC_House>();
  AddStreet(plot);
  Node& wall = AddShape(plot, "Wall", kWall).node();
  house.wall_ = wall;
  house.door_ = AddPicture(wall, "Door", "door")
                    .Place(anchor::kBottom, {0, 0}, {2 * kDoorHeight, kDoorHeight})
                    .SetOrigin(anchor::kBottom);

  // Raised by kRoofHeight but 2 taller than that, so it overlaps the top of the wall.
  Node& roof = AddPicture(wall, "Roof", "roof", ImageFit::Stretch)
                   .DockTop(kRoofHeight + 2, {-kEaves, -kEaves, -kRoofHeight});
  Node& rooftop = roof.AddChild("Rooftop").DockTop(kRooftopHeight, {44, 44, -kRooftopHeight});
  house.rooftop_ = rooftop.SetOrigin(anchor::kBottom);
  AddPicture(rooftop, "Cat", "cat").Place(anchor::kBottomLeft, {0, 0}, {44, 40});
  AddPicture(rooftop, "Chimney", "chimney").Place(anchor::kBottomRight, {-12, 0}, {28, 28});

  house.cellContainer_ =
      wall.AddChild("Cells").Add<GridLayout>(Grid{.spacing = {kWindowSpacing, kWindowSpacing}});
  return house;
}

void AddNightSky(Shape& ground, Vec2 moon) {
  ground.SetColor(kSky);
  Node& sky = ground.node();
  for (const auto& [place, size] : kStars) {
    Image& star = AddImage(sky, "Star", Sprite("shining_cells/star"));
    star.SetColor(kStarlight);
    // The fraction serves as the anchor, so the stars spread out with the ground.
    star.node().Place(place, {0, 0}, {size, size});
  }
  AddPicture(sky, "Moon", "moon").Place(moon, {0, 0}, {48, 48});
}

}  // namespace recollect
