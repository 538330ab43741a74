// The first layer of a game's scene: a scrolling grid with one button per level.
#pragma once

#include "engine/scroll_view.h"
#include "games/common/level_loader.h"

namespace recollect {

class LevelSelectorView : public Component {
 public:
  /// Rebuilds the buttons, and scrolls to the level that is next to be played.
  void PopulateLevels(const LevelLoader& loader);

  /// With the level's index in the list.
  Signal<int> LevelPressed;

  Ref<Node> levelsContainer_;
  Ref<ScrollView> levelScroll_;

 private:
  Routine ScrollTo(Ref<Node> button);
};

/// Leaves room for a header above it.
LevelSelectorView& AddLevelSelector(Node& parent);

}  // namespace recollect
