/*
 * Shows either a name on its plate or the empty slot, depending on whether the text is empty. The
 * text is itself the state, which shown() reads back, so there is no separate flag to keep in
 * step. Panel cells and faces both build their tags with AddNameTag.
 */
#include "games/faces_and_names/name_tag.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "platform/host.h"

namespace recollect {
namespace {

const TextStyle kNameStyle = type::kTitle.Colored(palette::kWhite).OnOneLine();
/// What a name leaves free at each end of its tag while it can still shrink.
constexpr float kNamePadding = 5;
constexpr float kLiftedScale = 1.1f;
constexpr float kLandingScale = 1.18f;
constexpr float kSlotInset = 4;

}  // namespace

// Also undoes what came before: a running bounce stops, the scale returns to 1, and a right or
// wrong colour gives way to the main one.
void FC_NameTag::Show(std::string name) {
  StopAllTweens();
  frameImage->node().SetActive(!name.empty()).SetScale(1);
  frameImage->SetColor(palette::kMain);
  slot->SetActive(name.empty());
  // Moved from last, since the lines above still ask whether the name is empty.
  nameText->Set(std::move(name));
}

void FC_NameTag::Land(std::string name) {
  Show(std::move(name));
  StartTween().Scale(frameImage->node().SetScale(kLandingScale), 1, 0.22f, Ease::OutBack);
}

void FC_NameTag::SetLifted(bool lifted) {
  StopAllTweens();
  frameImage->node().SetScale(lifted ? kLiftedScale : 1);
}

// Dividing the room by a name's width per unit of font size gives the size that fills it. On a tag
// 110 wide the room is 100, so a name 5 wide per unit allows 20. The longest name decides for all,
// but never below kSmallest.
float FC_NameTag::SizeThatFits(const NameList& names) const {
  const float room = node().Size().x - 2 * kNamePadding;
  float size = kNameStyle.size;
  for (const std::string& name : names) {
    size = std::min(size, std::floor(room / TheHost().display().TextWidth(name, kNameStyle.font)));
  }
  return std::max(size, type::kSmallest);
}

FC_NameTag& AddNameTag(Node& parent) {
  Node& node = parent.AddChild("Tag");
  auto& tag = node.Add<FC_NameTag>();
  constexpr float kSlotCorner = kTagCorner - 2;
  tag.slot = AddShape(node, "Slot", palette::kMainSoft, kSlotCorner).node();
  tag.slot->Fill(Insets::All(kSlotInset));
  AddShape(*tag.slot, "Rim", palette::kMain.WithAlpha(0.35f), kSlotCorner).SetOutline(1.5f);

  tag.frameImage = node.AddChild("Plate").Add<Slab>(palette::kMain, kTagCorner);
  tag.nameText = AddText(tag.frameImage->node(), "Name", kNameStyle);
  tag.nameText->node().Fill({.bottom = kLip});
  tag.SetEmpty();
  return tag;
}

FC_NameScript& AddNameLabel(Node& parent, std::string nodeName, std::string name) {
  auto& label = parent.AddChild(std::move(nodeName)).Add<FC_NameScript>();
  label.name_ = std::move(name);
  label.tag = AddNameTag(label.node());
  label.tag->node().Fill(Insets::All(kCellMargin));
  label.tag->Show(label.name_);
  return label;
}

}  // namespace recollect
