/*
 * Draws the stage and the curtain from pictures, mirroring one half to get the other. The curtain
 * is driven by a single clip, which grows both halves, raises Closed while they cover the view,
 * then shrinks them and hides the node.
 */
#include "games/find_the_new/theatre.h"

#include "engine/animator.h"
#include "engine/pointer_target.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr Color kWall = Rgb(0xEFC07E);
constexpr Vec2 kFloorSize{500, 130};
/// The part of the floor's picture below the edge of the boards.
constexpr float kFloorApron = 56;
constexpr Vec2 kValanceSize{500, 76};
constexpr float kDrapeShare = 0.14f;

constexpr float kClosedAt = 0.4f;
// The halves stay shut from 0.4 to 0.55 seconds, which leaves 0.15 to swap what lies behind.
constexpr float kOpensAt = 0.55f;
constexpr float kOpenAt = 0.95f;

Node& AddProp(Node& parent, std::string name, const std::string& picture) {
  return AddImage(parent, std::move(name), Sprite("find_the_new/" + picture), ImageFit::Stretch)
      .node();
}

/// Two holders, "Left" and "Right". The right one shows what is put into it as in a mirror.
template <class Fill>
void AddMirroredPair(Node& parent, Fill fill) {
  fill(parent.AddChild("Left"));
  // A negative x scale flips the holder with its content, so one fill serves both sides.
  fill(parent.AddChild("Right").SetScale({-1, 1}));
}

}  // namespace

FN_BlueFadeScript& AddCurtain(Node& parent) {
  Node& node = parent.AddChild("BlueFade").Hide();
  node.Add<PointerTarget>(Catch::Drawn);
  auto& curtain = node.Add<FN_BlueFadeScript>();
  Clip& clip = node.Add<Animator>().AddDefaultClip("Curtain");
  AddMirroredPair(node, [&clip](Node& side) {
    // Each half reaches slightly past the middle, to 0.502, so no gap shows where they meet. The
    // origin at the left makes it grow from the outer edge, and the mirror turns that into the
    // right edge.
    AddProp(side, "Half", "curtain").SetAnchors({0, 0}, {0.502f, 1}).SetOrigin(anchor::kLeft);
    clip.Curve(side.name() + "/Half", Property::ScaleX,
               {{0, 0}, {kClosedAt, 1}, {kOpensAt, 1}, {kOpenAt, 0}});
  });
  // Closed is raised at the first moment of full cover.
  clip.At(kClosedAt, curtain, &FN_BlueFadeScript::GoToGame)
      .At(kOpenAt, curtain, &FN_BlueFadeScript::Disable);
  return curtain;
}

void AddTheatre(Shape& wall, float apron) {
  wall.SetColor(kWall);
  Node& stage = wall.node().AddChild("Stage").Fill({.bottom = apron + 2 * kMargin});
  AddProp(stage, "Spotlight", "spotlight");
  // Undoes the stage's inset of 2 * kMargin and drops the apron of the picture: its bottom lies at
  // apron - 56, so the boards end at apron.
  AddProp(stage, "Floor", "floor")
      .Place(anchor::kBottom, {0, -kFloorApron - 2 * kMargin}, kFloorSize);
  AddMirroredPair(stage, [](Node& side) {
    AddProp(side, "Drape", "drape").SetAnchors({0, 0}, {kDrapeShare, 1});
  });
}

Node& AddValance(Node& parent, float top) {
  // A positive top hangs it lower, a negative one lifts it above the parent's edge.
  return AddProp(parent, "Valance", "valance").Place(anchor::kTop, {0, -top}, kValanceSize);
}

}  // namespace recollect
