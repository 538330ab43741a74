/*
 * Builds the pieces of a detective's office, each by its own function, so that a screen can take
 * the ones it needs. They add their nodes under the given parent, except that the wall recolours a
 * shape that is already there. AddPinboard, AddDesk and AddNote return the node they add, for the
 * caller to place or fill.
 */
#include "games/remember_faces/office.h"

#include "engine/animator.h"

namespace recollect {
namespace {

constexpr Color kWall = Rgb(0x2C5F66);
constexpr Color kFrame = Rgb(0x9A6238);
constexpr Color kCork = Rgb(0xDDB075);
constexpr Color kDeskTop = Rgb(0xA9683C);
constexpr Color kDeskFront = Rgb(0x6E4026);
constexpr Color kTape = palette::kAction.WithAlpha(0.85f);

constexpr float kFrameWidth = 7;
/// The frame stands in the screen's margin, so that it takes no room from the faces.
constexpr Insets kFrameInsets{-6, -6, 0, 16};
constexpr Vec2 kCluesSize{120, 64};
/// Faded, so that they do not draw the eye from the faces.
constexpr float kCluesOpacity = 0.65f;
// Far wider than it needs to look, so that its ends stay out of sight, and deep enough to run on
// below its place.
constexpr Vec2 kDeskSize{1500, 500};
constexpr Vec2 kPropSize{104, 64};
/// What stands on the desk stands this far in front of the wall.
constexpr float kPropDepth = 7;

Image& AddPicture(Node& parent, std::string name, const std::string& picture) {
  return AddImage(parent, std::move(name), Sprite("remember_faces/" + picture));
}

}  // namespace

void AddOfficeWall(Shape& ground) {
  ground.SetColor(kWall);
  AddPicture(ground.node(), "Wallpaper", "wallpaper").SetTiles({48, 48});
}

// Returns the outer node, not the cork. What a caller adds there is laid out without the frame's
// insets and comes after the frame.
Node& AddPinboard(Node& parent) {
  Node& pinboard = parent.AddChild("Pinboard");
  Node& frame = AddShape(pinboard, "Frame", kFrame, 10).node().Fill(kFrameInsets);
  Node& cork = AddShape(frame, "Cork", kCork, 4).node().Fill(Insets::All(kFrameWidth));
  AddPicture(cork, "Grain", "cork").SetTiles({96, 96});
  // The opacity is set on the shared parent, so both pictures fade alike.
  Node& clues = cork.AddChild("Clues").Fill(Insets::All(2)).SetOpacity(kCluesOpacity);
  AddPicture(clues, "Left", "clues_left").node().Place(anchor::kTopLeft, {0, 0}, kCluesSize);
  AddPicture(clues, "Right", "clues_right").node().Place(anchor::kTopRight, {0, 0}, kCluesSize);
  return pinboard;
}

Node& AddDesk(Node& parent) {
  Node& place = parent.AddChild("Desk");
  Node& desk = AddShape(place, "Front", kDeskFront).node();
  // Lowered by its whole height of 500, the desk has its upper edge on the lower edge of the
  // place. The place itself stays free for what stands on the desk.
  desk.Place(anchor::kBottom, {0, -kDeskSize.y}, kDeskSize);
  // The strip is 2 * 7 = 14 high and the props are lowered by 7, so they stand halfway across the
  // desk top.
  AddShape(desk, "Top", kDeskTop).node().DockTop(2 * kPropDepth);
  AddPicture(place, "Lamp", "lamp").node().Place(anchor::kBottomLeft, {0, -kPropDepth}, kPropSize);
  AddPicture(place, "Telephone", "telephone")
      .node()
      .Place(anchor::kBottomRight, {0, -kPropDepth}, kPropSize);
  return place;
}

void AddDetective(Node& parent) {
  Node& detective = AddPicture(parent, "Detective", "detective").node();
  detective.Place(anchor::kBottom, {0, 0}, {200, 230});
  AddPicture(detective, "Lens", "lens")
      .node()
      .Place(anchor::kBottom, {58, 4}, {84, 130})
      .SetOrigin(anchor::kBottom)
      .Add<Animator>()
      .AddDefaultClip("Search")
      .Curve("", Property::Rotation, {{0, -14}, {0.9f, 12}, {2, -18}, {2.9f, 6}});
}

Node& AddNote(Node& parent, std::string name) {
  Node& note = AddShape(parent, std::move(name), palette::kPaper, 8).node();
  // `side` is -1 on the left and 1 on the right, and mirrors both the shift and the tilt. The left
  // strip moves by -6 and turns by 35, the right one by 6 and -35. Both are children of the note
  // and move with it.
  const auto tape = [&note](Vec2 corner, float side) {
    AddShape(note, "Tape", kTape, 2)
        .node()
        .Place(corner, {6 * side, -1}, {36, 13})
        .SetRotation(-35 * side);
  };
  tape(anchor::kTopLeft, -1);
  tape(anchor::kTopRight, 1);
  return note;
}

}  // namespace recollect
