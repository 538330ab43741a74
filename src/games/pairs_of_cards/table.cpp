/*
 * Builds the table from the back to the front: wood, then the cloth, then the props. The cloth is
 * a stack of rounded shapes, with the felt inset in the hem and the ornaments inside the felt. The
 * props are children of the cloth, so they move with it although they are drawn beside it.
 */
#include "games/pairs_of_cards/table.h"

#include <array>

#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr Color kFelt = Rgb(0x11615F);
constexpr Color kHem = Rgb(0x0B4647);
constexpr Color kThread = Rgb(0xE9C778);
constexpr Color kClothShadow = Rgb(0x5A3414).WithAlpha(0.3f);

constexpr Vec2 kWoodTile{250, 112};
constexpr float kClothCorner = 26;
constexpr float kHemWidth = 4;
constexpr float kFlourishSize = 36;

/// Lies on the wood, by a corner of the cloth. On narrow screens it makes way for the status line.
struct Prop {
  const char* picture;
  Vec2 anchor;  ///< In fractions of the cloth.
  Vec2 offset;  ///< From there to its middle.
  Vec2 size;
};

// On a cloth 400 wide, the middle of the deck lies 0.2 * 400 - 62 = 18 from the left edge and 31
// above the upper one.
constexpr auto kProps = std::to_array<Prop>({
    {"deck", {0.2f, 1}, {-62, 31}, {76, 76}},
    {"tea", {0.8f, 1}, {62, 34}, {76, 76}},
    {"score_pad", {0.14f, 0}, {0, -34}, {96, 76}},
    {"biscuits", {0.87f, 0}, {0, -40}, {76, 76}},
});

Image& AddPicture(Node& parent, const std::string& name, const std::string& picture) {
  return AddImage(parent, name, Sprite("pairs_of_cards/" + picture), ImageFit::Stretch);
}

void AddCloth(Node& place) {
  AddShape(place, "Shadow", kClothShadow, kClothCorner).node().SetOffset({0, -kLip});
  AddShape(place, "Hem", kHem, kClothCorner);
  // The felt's corner is rounder by the hem's width, 26 - 4 = 22, which keeps the hem equally wide
  // around the bend.
  Node& felt = AddShape(place, "Felt", kFelt, kClothCorner - kHemWidth).node();
  felt.Fill(Insets::All(kHemWidth));
  AddPicture(felt, "Lamplight", "lamplight");
  AddShape(felt, "Thread", kThread, kClothCorner - kHemWidth).SetOutline(1.5f);
  // Flipping the parent carries its top left flourish to another corner, so one picture serves all
  // four.
  for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    AddPicture(felt.AddChild("Corner").SetScale(mirror), "Flourish", "flourish")
        .node()
        .Place(anchor::kTopLeft, {0, 0}, {kFlourishSize, kFlourishSize});
  }
}

}  // namespace

void AddCardTable(Node& parent, Insets cloth) {
  Node& table = parent.AddChild("Table");
  AddPicture(table, "Wood", "wood").SetTiles(kWoodTile);
  // The scene animates "Table/Cloth" and "Table/Cloth/Props" by path, so these names must stay in
  // step with it.
  Node& place = table.AddChild("Cloth").Fill(cloth);
  AddCloth(place);
  Node& props = place.AddChild("Props");
  for (const Prop& prop : kProps) {
    // The spot has no size; it is a point on which the picture is centred.
    Node& spot = props.AddChild("Spot").Place(prop.anchor, prop.offset, {0, 0});
    AddPicture(spot, "Prop", prop.picture).node().Centre(prop.size);
  }
}

}  // namespace recollect
