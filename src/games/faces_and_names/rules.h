// Faces and names: people are shown with their names, change places, and are given their names
// back. These are its levels, its choice of people, its sizes and its score.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "games/common/level.h"
#include "games/faces_and_names/names.h"
#include "platform/geometry.h"

namespace recollect {

struct FC_Level : Level {
  int personAmount_ = 0;
  int namesAmount_ = 0;  ///< The true names and the names of nobody.
  int showTime_ = 0;     ///< Seconds for which the names can be read.
  bool sameGender_ = false;

  static FC_Level Read(LevelRow& row);
};

struct PersonStruct {
  std::string name_;
  Sprite faceSprite_;
};

/// Who appears in a level, and the names on offer; each in the order in which it is shown.
struct FC_Cast {
  std::vector<PersonStruct> persons;
  NameList names;
};

/// No name or face comes twice. When they run out, that is logged and the cast is smaller.
FC_Cast ChooseCast(const FC_Level& level, const Names& names, std::vector<Sprite> menFaces,
                   std::vector<Sprite> womenFaces, Random& random);

/// Each wrong name halves the score, and with none right it is 0.
int ComputeFinalScore(int errors, int persons);

/// The faces and the names stand in the same columns.
struct FC_BoardLayout {
  int columns = 0;
  Vec2 personsCellSize{0, 0};
  Vec2 namesCellSize{0, 0};
};

namespace FC_CellResizer {
/// For an aspect factor `k`; all zero for a number of persons that has no layout.
FC_BoardLayout SetGLGparams2(int personAmount, float k);
}  // namespace FC_CellResizer

}  // namespace recollect
