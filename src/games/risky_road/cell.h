// One cell of the field: its ground, its piece of the road, and what stands on it.
#pragma once

#include <array>
#include <string>

#include "games/risky_road/road.h"
#include "games/risky_road/rules.h"
#include "theme/pieces.h"

namespace recollect {

class RR_Cell : public Component {
 public:
  int index() const { return index_; }
  RR_CellType type() const { return type_; }
  bool IsSelected() const { return isSelected_; }

  /// Off the road, with an obstacle in view and anything else hidden.
  void Initialize(int index, RR_CellType type, Sprite groundSprite, Sprite solutionSprite,
                  Sprite elementSprite);

  // Off the road, on it, and on it with an obstacle.
  void SetNormalColor();
  void SetSolutionColor();
  void SetErrorColor();

  void SetLine(RR_LinePiece piece);
  void HideLine() { lineImage_->node().Hide(); }

  /// Hides an obstacle, and shows the animal or the goal.
  void HideObstacle();
  void ShowElement();
  /// The animal hops while it waits for the finger.
  void SetHopping(bool hopping);

  Ref<PointerTarget> target_;
  Ref<Image> groundImage_;
  Ref<Image> lineImage_;
  Ref<Image> elementImage_;
  Sprite errorSprite_{"risky_road/error_ground"};
  /// By `RR_LineShape`.
  std::array<Sprite, 3> lines{Sprite("risky_road/line_end"), Sprite("risky_road/line_straight"),
                              Sprite("risky_road/line_corner")};

 private:
  int index_ = 0;
  RR_CellType type_ = RR_CellType::Nothing;
  Sprite groundSprite_;
  Sprite solutionSprite_;
  bool isSelected_ = false;  ///< On the road.
  Tween hop_;
};

RR_Cell& AddFieldCell(Node& parent, std::string name);

}  // namespace recollect
