// Carries names between the panel and the faces. It sits on the node that holds the dragged copy.
#pragma once

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "games/faces_and_names/person.h"

namespace recollect {

class FC_NameDrags : public Component {
 public:
  /// Forgets the last level's pieces and takes no drags.
  void Reset();
  void Attach(FC_NameScript& label);
  void Attach(FC_PersonScript& person);
  void AttachPanel(PointerTarget& namesPanel);

  bool canDragNames_ = false;
  /// A name from the panel has landed on a face that had none.
  Signal<> NameAdded;

  AudioClip pickNameClip_{"faces_and_names/pick_name"};
  AudioClip placeNameClip_{"faces_and_names/place_name"};
  AudioClip removeNameClip_{"faces_and_names/remove_name"};

 private:
  /// A face brings its own tag; without one, a press takes the nearest name of the panel.
  void AttachSource(PointerTarget& source, Ref<FC_NameTag> ownTag = {});
  void AttachTarget(PointerTarget& target);
  void AimAt(PointerTarget* target);

  /// The tags are small, so one is picked up from the margin or an empty slot beside it too.
  FC_NameTag* NameWithinReach() const;
  void Lift(PointerTarget& source, FC_NameTag* tag);
  void Lower() { origin_->SetLifted(false); }
  void StartDrag();
  void FollowPointer();
  void EndDrag();
  void CancelDrag();
  void EndDragFromName(const std::string& name, FC_PersonScript* person);
  void EndDragFromPerson(const std::string& name, FC_NameTag& origin, FC_PersonScript* person,
                         bool overPanel);
  /// The slot of that name in the panel.
  FC_NameTag& SlotOf(const std::string& name) const;

  std::vector<Ref<FC_NameScript>> labels_;
  Ref<PointerTarget> source_;  ///< What was pressed last; nothing else can begin or end its drag.
  Ref<FC_NameTag> origin_;     ///< The tag that this press picked up.
  Ref<FC_NameTag> draggingName_;
  Ref<PointerTarget> nameIsOver_;  ///< A face, the panel, or nothing.
};

}  // namespace recollect
