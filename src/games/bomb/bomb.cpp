/*
 * Builds the bomb's tree of nodes and switches it between moods. `AddBomb` lays out the parts,
 * gives the root an `Animator` with a clip for each mood, and starts with `Watching`. The clips
 * find the parts by their path from the root, so a node renamed in `AddBomb` must be renamed in
 * the curves too. `SetMood` then changes face, display colour and clip together, all from one
 * entry of `kLooks`.
 */
#include "games/bomb/bomb.h"

#include <array>

namespace recollect {
namespace {

constexpr TextStyle kDisplay{.size = 29, .minSize = 20, .font = Font::Code, .wraps = false};
constexpr Color kAmber = Rgb(0xFFD66B);

struct Look {
  const char* name;  ///< Of its face and of its clip.
  Color display;
};

/// In the order of `B_Mood`.
constexpr auto kLooks = std::to_array<Look>({{"watching", kAmber},
                                             {"worried", kAmber},
                                             {"happy", Rgb(0x6BF29B)},
                                             {"dazed", Rgb(0xFF8A80)}});

Node& AddPart(Node& bomb, std::string name, const std::string& picture, Vec2 size, Vec2 position) {
  return AddImage(bomb, std::move(name), Sprite("bomb/" + picture)).node().Centre(size, position);
}

/// A mood's clip, which begins by showing that mood's parts and hiding the others'.
Clip& AddMood(Animator& animator, B_Mood mood) {
  const auto when = [](bool shown) { return std::vector<Key>{{0, shown ? 1.0f : 0.0f}}; };
  // The last two curves put the body back at rest, so that a mood which does not move it keeps no
  // tilt or height from a clip that was cut short.
  return animator.AddClip(kLooks.at(static_cast<std::size_t>(mood)).name)
      .Curve("Body/Fuse", Property::Active, when(mood <= B_Mood::Worried))
      .Curve("Body/Daisy", Property::Active, when(mood == B_Mood::Defused))
      .Curve("Body/Smoke", Property::Active, when(mood == B_Mood::BlownUp))
      .Curve("Blast", Property::Active, when(mood == B_Mood::BlownUp))
      .Curve("Body", Property::Rotation, {{0, 0}})
      .Curve("Body", Property::OffsetY, {{0, 0}});
}

void AddMoods(Animator& animator) {
  AddMood(animator, B_Mood::Watching);
  AddMood(animator, B_Mood::Worried);
  // The daisy grows for 0.4 seconds, while the body hops by 10 within 0.15 seconds and has bounced
  // back to rest at 0.5.
  AddMood(animator, B_Mood::Defused)
      .Curve("Body/Daisy", Property::Scale, {{0, 0}, {0.4f, 1, Ease::OutBack}})
      .Curve("Body", Property::OffsetY,
             {{0, 0}, {0.15f, 10, Ease::OutQuad}, {0.5f, 0, Ease::OutBounce}});
  // The smoke starts 0.1 seconds after the blast. The body rocks by 6, -5 and 3, less each time,
  // and is still at 0.4.
  AddMood(animator, B_Mood::BlownUp)
      .Curve("Blast", Property::Scale, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
      .Curve("Body/Smoke", Property::Scale, {{0.1f, 0}, {0.6f, 1, Ease::OutCubic}})
      .Curve("Body", Property::Rotation, {{0, 0}, {0.06f, 6}, {0.16f, -5}, {0.28f, 3}, {0.4f, 0}});
}

}  // namespace

void B_Bomb::SetMood(B_Mood mood) {
  // The mood's number is the index, and `at` throws for one beyond the table before anything has
  // changed.
  const Look& look = kLooks.at(static_cast<std::size_t>(mood));
  face_->SetSprite(Sprite(std::string("bomb/face_") + look.name));
  screenNumberText->SetColor(look.display);
  animator_->Play(look.name);
}

B_Bomb& AddBomb(Node& parent) {
  Node& node = parent.AddChild("Bomb").Centre(kBombSize);
  auto& bomb = node.Add<B_Bomb>();
  AddPart(node, "Blast", "blast", {300, 300}, {0, -12});

  // Fuse, daisy and smoke hang from `Body` and so hop and tilt with it; the blast is its sibling
  // and stays put.
  Node& body = node.AddChild("Body");
  Node& fuse = AddPart(body, "Fuse", "fuse", {60, 40}, {80, 84});
  // The spark jumps from pose to pose, so that most frames need no drawing.
  AddPart(fuse, "Spark", "spark", {40, 40}, {23, 3})
      .Add<Animator>()
      .AddDefaultClip("Flicker")
      .Curve("", Property::Rotation, {{0, 0}, {0.15f, 15, Ease::Step}, {0.3f, 30, Ease::Step}})
      .Curve("", Property::Scale, {{0, 1}, {0.15f, 0.8f, Ease::Step}, {0.3f, 0.9f, Ease::Step}})
      .Lasting(0.45f)
      .Looping();
  AddPart(body, "Daisy", "daisy", {64, 64}, {76, 104}).SetOrigin({0.12f, 0.06f});
  AddPart(body, "Smoke", "smoke", {64, 48}, {74, 102}).SetOrigin(anchor::kBottomLeft);
  AddImage(body, "Shell", Sprite("bomb/bomb"));
  // The face has no picture until `SetMood` below gives it one.
  bomb.face_ = AddImage(body, "Face", {});
  bomb.face_->node().Centre({110, 64}, {-2, 30});
  bomb.screenNumberText = AddText(body, "Display", kDisplay);
  bomb.screenNumberText->node().Centre({204, 41}, {0, -32});

  bomb.animator_ = node.Add<Animator>();
  AddMoods(*bomb.animator_);
  // Comes last, since it needs the face, the display and the clips.
  bomb.SetMood(B_Mood::Watching);
  return bomb;
}

}  // namespace recollect
