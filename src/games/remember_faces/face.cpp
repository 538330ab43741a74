#include "games/remember_faces/face.h"

#include "engine/animator.h"
#include "engine/grid_layout.h"

namespace recollect {
namespace {

constexpr Vec2 kCellSize{85, 85};
constexpr Vec2 kCellSpacing{10, -10};
/// Cells overlap from top to bottom and stand apart sideways; this evens out the gaps.
constexpr Insets kTileInsets{-2.5f, -2.5f, 7.5f, 7.5f};
/// The same, around the whole grid.
constexpr Vec2 kTileGap{5, 5};
constexpr float kLargestScale = 2;
constexpr float kSecondsBetweenTiles = 0.035f;
constexpr float kAppearSeconds = 0.15f;
constexpr int kMostTilesInTwoColumns = 6;
/// The top of a face's frame is empty but for a hat, which may stand out of the tile.
constexpr Insets kFaceInsets{0, 0, -8, 0};
constexpr float kPhotoBorder = 2.5f;
/// Sheer, so that the colour of a right or a wrong answer shows through.
constexpr Color kBackdrop = Rgb(0x4C94F0).WithAlpha(0.15f);
constexpr Vec2 kPinSize{11, 11};

}  // namespace

Node& AddFace(Node& parent, std::string name, const RememberFaces::Face& face) {
  Node& node = parent.AddChild(std::move(name));
  const auto add = [&node](std::string part, const Sprite& sprite, Color color) {
    AddImage(node, std::move(part), sprite).SetColor(color);
  };
  const RememberFaces::BiColorStruct& skin = face.SkinColor;
  const RememberFaces::BiColorStruct& hair = face.HairColor;
  const bool bearded = face.ComplementSprite.Type == RememberFaces::ComplementType::Beard;

  add("Shoulders", Sprite("remember_faces/shoulders"), palette::kWhite);
  add("HairBack", face.HairSecondarySprite, hair.SecondaryColor);
  add("Ears", face.EarsSprite, skin.SecondaryColor);
  add("Head", face.HeadSprite, skin.MainColor);
  add("Eyes", face.EyesSprite, palette::kWhite);
  add("MouthBack", face.MouthSprite.MainSprite, skin.SecondaryColor);
  add("MouthFront", face.MouthSprite.SecondarySprite, palette::kWhite);
  add("HairFront", face.HairSprite.MainSprite, hair.MainColor);
  add("Complement", face.ComplementSprite.MainSprite, bearded ? hair.MainColor : palette::kWhite);
  add("Mustache", face.MustacheSprite.MainSprite, hair.MainColor);
  add("Nose", face.NoseSprite, skin.SecondaryColor);
  return node;
}

Node& AddTileGrid(Node& area, int tiles) {
  const int columns = std::min(tiles, tiles <= kMostTilesInTwoColumns ? 2 : 3);
  const int rows = (tiles + columns - 1) / columns;
  Node& fitted = area.AddChild("Fitted");
  fitted.Centre((kCellSize + kCellSpacing) * Vec2(columns, rows) + kTileGap);
  fitted.Add<ScaleToFit>(kLargestScale);

  Node& grid = fitted.AddChild("Grid");
  grid.Add<GridLayout>(Grid{
      .columns = columns, .cellSize = kCellSize, .spacing = kCellSpacing, .centresLastRow = true});
  return grid;
}

Node& AddTileCell(Node& grid) {
  // One after another, which also spreads the scaling of their many pictures over several frames.
  const float delay = kSecondsBetweenTiles * static_cast<float>(grid.ChildCount());
  Node& tile = grid.AddChild("Cell").AddChild("Tile").Fill(kTileInsets).SetOpacity(0);
  tile.Add<Animator>().AddDefaultClip("Appear").Curve("", Property::Opacity,
                                                      {{delay, 0}, {delay + kAppearSeconds, 1}});
  return tile;
}

void PutFaceOnTile(Node& top, const RememberFaces::Face& face) {
  Node& photo = AddShape(top, "Photo", kBackdrop, kTileCorner - kPhotoBorder).node();
  AddFace(photo.Fill(Insets::All(kPhotoBorder)), "Portrait", face).Fill(kFaceInsets);
  AddImage(top, "Pin", Sprite("remember_faces/pin"))
      .node()
      .Place(anchor::kTopLeft, {2, -2}, kPinSize);
}

Node& AddFaceTile(Node& grid, std::string name, const RememberFaces::Face& face) {
  Node& tile = AddTileCell(grid).AddChild(std::move(name));
  tile.Add<Slab>(palette::kWhite, kTileCorner);
  PutFaceOnTile(tile.AddChild("Top").Fill({.bottom = kLip}), face);
  return tile;
}

}  // namespace recollect
