// One person: a framed portrait with room for a name tag beneath it.
#pragma once

#include <string>

#include "games/faces_and_names/name_tag.h"
#include "games/faces_and_names/rules.h"

namespace recollect {

class FC_PersonScript : public PointerTarget {
 public:
  FC_PersonScript() : PointerTarget(Catch::Rect) {}

  /// Lights up while a dragged name would land here.
  void SetAimedAt(bool aimedAt);
  /// Shows whether the name on the tag is the true one, and returns that.
  bool Check();
  void ClearCheck();

  std::string name_;  ///< The true one.
  Ref<FC_NameTag> tag;
  Ref<Slab> frameImage;

 private:
  Ref<Node> mark_;
};

/// With an empty tag.
FC_PersonScript& AddPerson(Node& parent, std::string nodeName, const PersonStruct& person);

}  // namespace recollect
