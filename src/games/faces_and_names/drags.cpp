#include "games/faces_and_names/drags.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"

namespace recollect {
namespace {

constexpr float kCarriedScale = 1.2f;
constexpr float kCarriedTilt = 4;

void Play(const AudioClip& clip) { AudioManager::Instance->PlaySound(clip); }

FC_PersonScript* AsPerson(const Ref<PointerTarget>& target) {
  return dynamic_cast<FC_PersonScript*>(target.Get());
}

}  // namespace

void FC_NameDrags::Reset() {
  node().DestroyChildren();
  labels_.clear();
  origin_ = nullptr;
  nameIsOver_ = nullptr;
  canDragNames_ = false;
}

void FC_NameDrags::Attach(FC_NameScript& label) {
  labels_.emplace_back(label);
  AttachSource(label, *label.tag);
}

void FC_NameDrags::Attach(FC_PersonScript& person) {
  AttachSource(person, *person.tag);
  AttachTarget(person);
}

void FC_NameDrags::AttachPanel(PointerTarget& namesPanel) { AttachTarget(namesPanel); }

void FC_NameDrags::AttachSource(PointerTarget& source, FC_NameTag& tag) {
  source.Pressed.Subscribe(*this, [this, &tag] {
    if (!CanLift(tag)) return;
    tag.SetLifted(true);
    Play(pickNameClip_);
  });
  source.Released.Subscribe(*this, [&tag] { tag.SetLifted(false); });
  source.DragBegan.Subscribe(*this, [this, &tag] { StartDrag(tag); });
  source.Dragged.Subscribe(*this, &FC_NameDrags::FollowPointer);
  source.DragEnded.Subscribe(*this, [this, &tag] { EndDrag(tag); });
  source.Cancelled.Subscribe(*this, [this, &tag] { CancelDrag(tag); });
}

void FC_NameDrags::AttachTarget(PointerTarget& target) {
  target.Entered.Subscribe(*this, [this, &target] {
    if (origin_) AimAt(&target);
  });
  target.Exited.Subscribe(*this, [this] { AimAt(nullptr); });
}

void FC_NameDrags::AimAt(PointerTarget* target) {
  if (auto* person = AsPerson(nameIsOver_)) person->SetAimedAt(false);
  nameIsOver_ = target;
  if (auto* person = AsPerson(nameIsOver_)) person->SetAimedAt(true);
}

void FC_NameDrags::StartDrag(FC_NameTag& origin) {
  if (!CanLift(origin)) return;
  origin_ = origin;
  draggingName_ = AddNameTag(node());
  draggingName_->node().Centre(origin.node().Size());
  draggingName_->node().SetScale(kCarriedScale).SetRotation(kCarriedTilt);
  draggingName_->nameText->SetStyle(origin.nameText->style());
  draggingName_->Show(origin.shown());
  origin.SetEmpty();
  FollowPointer();
}

void FC_NameDrags::FollowPointer() {
  if (draggingName_) draggingName_->node().CentreOnPixel(PointerPixel());
}

void FC_NameDrags::EndDrag(FC_NameTag& origin) {
  if (origin_ != &origin) return;
  const std::string name = draggingName_->shown();
  const Ref<PointerTarget> target = nameIsOver_;
  draggingName_->node().Destroy();
  origin_ = nullptr;
  AimAt(nullptr);

  FC_PersonScript* person = AsPerson(target);
  Play(person ? placeNameClip_ : removeNameClip_);
  if (&origin == &SlotOf(name)) {
    EndDragFromName(name, person);
  } else {
    EndDragFromPerson(name, origin, person, target && !person);
  }
}

void FC_NameDrags::CancelDrag(FC_NameTag& origin) {
  origin.SetLifted(false);
  if (origin_ != &origin) return;
  AimAt(nullptr);
  EndDrag(origin);
}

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

void FC_NameDrags::EndDragFromPerson(const std::string& name, FC_NameTag& origin,
                                     FC_PersonScript* person, bool overPanel) {
  if (overPanel) return SlotOf(name).Land(name);
  if (!person) return origin.Land(name);
  origin.Land(person->tag->shown());
  person->tag->Land(name);
}

FC_NameTag& FC_NameDrags::SlotOf(const std::string& name) const {
  for (const auto& label : labels_) {
    if (label->name_ == name) return *label->tag;
  }
  Fatal("A name that is not in the panel was dragged");
}

}  // namespace recollect
