/*
 * Moves names between their slots in the panel and the people they are given to. A press picks the
 * tag to lift, the start of a drag empties it and puts a copy under the pointer, and the end
 * decides where the name lands. `source_` and `origin_` tell which target was pressed and which
 * tag the name came from, and `nameIsOver_` is what the pointer is over during a drag. A label
 * must be attached before its name is dragged, because each name finds its way home through
 * `labels_`.
 */
#include "games/faces_and_names/drags.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"

namespace recollect {
namespace {

constexpr float kCarriedScale = 1.2f;
constexpr float kCarriedTilt = 4;
/// How far beside its cell a name can be picked up, as a share of the cell's height.
constexpr float kReach = 0.4f;

void Play(const AudioClip& clip) { AudioManager::Instance->PlaySound(clip); }

// Null for the panel as well as for no target, so callers who must tell these apart also look at
// the target itself.
FC_PersonScript* AsPerson(const Ref<PointerTarget>& target) {
  return dynamic_cast<FC_PersonScript*>(target.Get());
}

}  // namespace

// A name that is being carried is a child of this node and goes with the rest.
void FC_NameDrags::Reset() {
  node().DestroyChildren();
  labels_.clear();
  source_ = nullptr;
  origin_ = nullptr;
  nameIsOver_ = nullptr;
  canDragNames_ = false;
}

void FC_NameDrags::Attach(FC_NameScript& label) {
  labels_.emplace_back(label);
  AttachSource(label);
}

void FC_NameDrags::Attach(FC_PersonScript& person) {
  AttachSource(person, person.tag);
  AttachTarget(person);
}

void FC_NameDrags::AttachPanel(PointerTarget& namesPanel) {
  AttachSource(namesPanel);
  AttachTarget(namesPanel);
}

// A person offers its own tag, while a label or the panel passes none and the nearest name is
// searched for at the press. The later steps run only for the target that was pressed, and only if
// a name was lifted, so they can rely on `origin_`.
void FC_NameDrags::AttachSource(PointerTarget& source, Ref<FC_NameTag> ownTag) {
  source.Pressed.Subscribe(
      *this, [this, &source, ownTag] { Lift(source, ownTag ? ownTag.Get() : NameWithinReach()); });
  const auto whileHeld = [this, &source](Signal<>& signal, void (FC_NameDrags::*step)()) {
    signal.Subscribe(*this, [this, &source, step] {
      if (source_ == &source && origin_) (this->*step)();
    });
  };
  whileHeld(source.Released, &FC_NameDrags::Lower);
  whileHeld(source.DragBegan, &FC_NameDrags::StartDrag);
  whileHeld(source.Dragged, &FC_NameDrags::FollowPointer);
  whileHeld(source.DragEnded, &FC_NameDrags::EndDrag);
  whileHeld(source.Cancelled, &FC_NameDrags::CancelDrag);
}

void FC_NameDrags::AttachTarget(PointerTarget& target) {
  target.Entered.Subscribe(*this, [this, &target] {
    if (draggingName_) AimAt(&target);
  });
  target.Exited.Subscribe(*this, [this] { AimAt(nullptr); });
}

// The old person is released before the new one is marked, so no more than one is aimed at. Null
// just clears the aim.
void FC_NameDrags::AimAt(PointerTarget* target) {
  if (auto* person = AsPerson(nameIsOver_)) person->SetAimedAt(false);
  nameIsOver_ = target;
  if (auto* person = AsPerson(nameIsOver_)) person->SetAimedAt(true);
}

// The distance runs from the pointer to the nearest point of a cell, so it is 0 inside. Beside a
// cell 50 high, 15 away is 0.3 and within reach, while 20 away is 0.4 and just out of it. Empty
// slots are passed over, and on a tie the earlier label wins.
FC_NameTag* FC_NameDrags::NameWithinReach() const {
  const Vec2 pointer = PointerPixel();
  FC_NameTag* nearest = nullptr;
  float least = kReach;
  for (const auto& label : labels_) {
    if (label->tag->IsEmpty()) continue;
    const Rect cell = label->node().PixelRect();
    const float distance = std::hypot(pointer.x - std::clamp(pointer.x, cell.x, cell.Max().x),
                                      pointer.y - std::clamp(pointer.y, cell.y, cell.Max().y)) /
                           cell.height;
    if (distance >= least) continue;
    least = distance;
    nearest = label->tag.Get();
  }
  return nearest;
}

// A press during a drag is ignored, so it can't replace the origin. When there is nothing to lift
// `origin_` is null, and that makes the rest of the gesture do nothing.
void FC_NameDrags::Lift(PointerTarget& source, FC_NameTag* tag) {
  if (draggingName_) return;
  source_ = source;
  origin_ = canDragNames_ && tag && !tag->IsEmpty() ? tag : nullptr;
  if (!origin_) return;
  origin_->SetLifted(true);
  Play(pickNameClip_);
}

void FC_NameDrags::StartDrag() {
  if (draggingName_) return;
  FC_NameTag& origin = *origin_;
  draggingName_ = AddNameTag(node());
  draggingName_->node().Centre(origin.node().Size());
  draggingName_->node().SetScale(kCarriedScale).SetRotation(kCarriedTilt);
  draggingName_->nameText->SetStyle(origin.nameText->style());
  // The name has to be copied before the origin is emptied. The origin stays known, as the name
  // may have to go back there.
  draggingName_->Show(origin.shown());
  origin.SetEmpty();
  FollowPointer();
}

void FC_NameDrags::FollowPointer() {
  if (draggingName_) draggingName_->node().CentreOnPixel(PointerPixel());
}

void FC_NameDrags::EndDrag() {
  if (!draggingName_) return;
  FC_NameTag& origin = *origin_;
  // The name and the target are kept in locals, because the next lines destroy the carried tag and
  // clear the aim.
  const std::string name = draggingName_->shown();
  const Ref<PointerTarget> target = nameIsOver_;
  draggingName_->node().Destroy();
  origin_ = nullptr;
  AimAt(nullptr);

  FC_PersonScript* person = AsPerson(target);
  Play(person ? placeNameClip_ : removeNameClip_);
  // Compares the tags themselves: the name came from the panel if its origin is its own slot
  // there, and otherwise from a person.
  if (&origin == &SlotOf(name)) {
    EndDragFromName(name, person);
  } else {
    EndDragFromPerson(name, origin, person, target && !person);
  }
}

// With the aim cleared, `EndDrag` finds no target and puts the name back where it was taken from.
void FC_NameDrags::CancelDrag() {
  Lower();
  AimAt(nullptr);
  EndDrag();
}

// `NameAdded` is raised only if the person had no name. A replaced name goes back to its slot, so
// the number of named people stays the same.
void FC_NameDrags::EndDragFromName(const std::string& name, FC_PersonScript* person) {
  if (!person) return SlotOf(name).Land(name);
  const std::string replaced = person->tag->shown();
  person->tag->Land(name);
  if (replaced.empty()) {
    NameAdded.Raise();
  } else {
    SlotOf(replaced).Land(replaced);
  }
}

// Over the panel the name goes to its slot, and over nothing it returns to its person. Over
// another person the two names change places; the other name must be read first, or it would be
// overwritten. If that person has none, the origin just stays empty.
void FC_NameDrags::EndDragFromPerson(const std::string& name, FC_NameTag& origin,
                                     FC_PersonScript* person, bool overPanel) {
  if (overPanel) return SlotOf(name).Land(name);
  if (!person) return origin.Land(name);
  origin.Land(person->tag->shown());
  person->tag->Land(name);
}

// Goes by the name a label was made for and not by what its tag shows, so it also finds a slot
// that is empty now.
FC_NameTag& FC_NameDrags::SlotOf(const std::string& name) const {
  for (const auto& label : labels_) {
    if (label->name_ == name) return *label->tag;
  }
  Fatal("A name that is not in the panel was dragged");
}

}  // namespace recollect
