// One button of the level selector: the level's number, its lock, and its best score as a bar.
#pragma once

#include "games/common/level.h"
#include "theme/pieces.h"

namespace recollect {

class LevelButtonScript : public Component {
 public:
  void Initialize(const Level& level);

  Ref<PushButton> buttonImage_;
  Ref<Text> levelCode_;
  Ref<Text> levelScore_;
  Ref<Slider> scoreBar_;
  Ref<Node> lock_;
  Color minColor_{0.84f, 0.2352f, 0.168f};
  Color mediumColor_{1, 0.9283f, 0.14f};
  Color maxColor_{0.3559f, 1, 0.31f};
  Color darkerNumber_{1, 1, 1, 0.698f};

 private:
  void SetButton();
  Color BarColor() const;

  Level levelInfo_;
};

/// Named "Level_<code>_Button".
LevelButtonScript& AddLevelButton(Node& parent, const Level& level);

}  // namespace recollect
