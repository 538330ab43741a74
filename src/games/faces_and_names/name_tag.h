// A name on a tag, or the empty slot that it left: in the panel, under a face, or on its way.
#pragma once

#include <string>

#include "games/faces_and_names/names.h"
#include "theme/pieces.h"

namespace recollect {

/// Kept free around a piece within its cell.
inline constexpr float kCellMargin = 2;
inline constexpr float kTagCorner = 10;

class FC_NameTag : public Component {
 public:
  /// "" while the slot is empty.
  const std::string& shown() const { return nameText->text(); }
  bool IsEmpty() const { return shown().empty(); }

  void Show(std::string name);
  /// Shows the name with a bounce.
  void Land(std::string name);
  void SetEmpty() { Show(""); }
  /// Rises to meet the finger.
  void SetLifted(bool lifted);

  /// The largest font size at which each of these names would fit on this tag.
  float SizeThatFits(const NameList& names) const;

  Ref<Slab> frameImage;
  Ref<Text> nameText;
  Ref<Node> slot;
};

/// Fills its parent, and is empty.
FC_NameTag& AddNameTag(Node& parent);

/// One cell of the names panel, to which its name always comes back.
class FC_NameScript : public PointerTarget {
 public:
  FC_NameScript() : PointerTarget(Catch::Rect) {}

  std::string name_;
  Ref<FC_NameTag> tag;
};

FC_NameScript& AddNameLabel(Node& parent, std::string nodeName, std::string name);

}  // namespace recollect
