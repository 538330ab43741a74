/*
 * Builds a portrait above a name tag, and uses the colour of the frame to show that it is aimed
 * at, right or wrong. The true name stays in name_ while the tag holds whatever was put on it, so
 * Check only has to compare the two.
 */
#include "games/faces_and_names/person.h"

namespace recollect {
namespace {

/// The share of the frame's height that the tag takes.
constexpr float kTagShare = 0.26f;
constexpr float kFrameWidth = 3;
constexpr float kAimedScale = 1.05f;
constexpr float kMarkSize = 28;

}  // namespace

void FC_PersonScript::SetAimedAt(bool aimedAt) {
  frameImage->SetColor(aimedAt ? palette::kAction : palette::kWhite);
  // Stops a scaling still under way, so that a quick move on and off the face does not leave two
  // tweens pulling at the frame.
  StopAllTweens();
  StartTween().Scale(frameImage->node(), aimedAt ? kAimedScale : 1, 0.1f);
}

bool FC_PersonScript::Check() {
  const bool right = tag->shown() == name_;
  const Color color = right ? palette::kRight : palette::kWrong;
  frameImage->SetColor(color);
  tag->frameImage->SetColor(color);
  mark_ = AddMark(frameImage->node(), right, kMarkSize)
              .Place(anchor::kTopRight, {2, 2}, {kMarkSize, kMarkSize})
              .SetScale(0);
  StartTween().Scale(*mark_, 1, 0.3f, Ease::OutBack);
  return right;
}

// The plate of the tag keeps its colour until the next Show.
void FC_PersonScript::ClearCheck() {
  if (mark_) mark_->Destroy();
  frameImage->SetColor(palette::kWhite);
}

FC_PersonScript& AddPerson(Node& parent, std::string nodeName, const PersonStruct& person) {
  auto& script = parent.AddChild(std::move(nodeName)).Add<FC_PersonScript>();
  script.name_ = person.name_;
  Node& frame = script.node().AddChild("Frame").Fill(Insets::All(kCellMargin));
  script.frameImage = frame.Add<Slab>(palette::kWhite, kTagCorner + 1);

  // The window begins where the tag ends: in a frame 200 high, the tag takes the lower 52 and the
  // window the other 148.
  Node& window = frame.AddChild("Window").SetAnchors({0, kTagShare}, {1, 1});
  AddImage(window, "Face", person.faceSprite_, ImageFit::Cover)
      .node()
      .Fill(Insets::All(kFrameWidth));
  script.tag = AddNameTag(frame);
  script.tag->node().SetAnchors({0, 0}, {1, kTagShare});
  return script;
}

}  // namespace recollect
