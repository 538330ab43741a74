/*
 * Reads and checks a level, draws its people and names, and works out its score and cell sizes.
 * Nothing is kept between calls: the random source and the faces are passed in, and the results
 * are returned by value.
 */
#include "games/faces_and_names/rules.h"

#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "games/common/aspect_factor.h"

namespace recollect {
namespace {

constexpr float kPersonHeightPerWidth = 1.7523365f;
constexpr float kNameHeightPerWidth = 0.48598132f;

struct LayoutRow {
  int persons;
  int columns;
  ByAspect cellWidth;
};

// Looked up by the exact number of persons, so a level with any other number needs a row here
// before FC_Level::Read accepts it.
constexpr auto kLayouts = std::to_array<LayoutRow>({
    {2, 2, {120, 120}},
    {3, 3, {90, 120}},
    {4, 2, {90, 90}},
    {5, 3, {90, 90}},
    {6, 3, {90, 90}},
    {7, 4, {65, 90}},
    {8, 4, {65, 90}},
});

FC_Gender Other(FC_Gender gender) {
  return gender == FC_Gender::MALE ? FC_Gender::FEMALE : FC_Gender::MALE;
}

}  // namespace

FC_Level FC_Level::Read(LevelRow& row) {
  FC_Level level;
  // These reads follow the order of the table's columns, so they cannot be rearranged freely.
  level.personAmount_ = row.Int();
  level.namesAmount_ = row.Int();
  level.showTime_ = row.Int();
  level.sameGender_ = row.Int() == 1;

  // Only the number of columns matters here, and that does not depend on the aspect factor, so 0
  // will do.
  row.Require(FC_CellResizer::SetGLGparams2(level.personAmount_, 0).columns > 0,
              "there is no layout for that many persons");
  row.Require(level.namesAmount_ >= level.personAmount_, "there are fewer names than persons");
  return level;
}

FC_Cast ChooseCast(const FC_Level& level, const Names& names, std::vector<Sprite> menFaces,
                   std::vector<Sprite> womenFaces, Random& random) {
  random.Shuffle(menFaces);
  random.Shuffle(womenFaces);

  FC_Cast cast;
  auto gender = static_cast<FC_Gender>(random.Range(0, 2));
  // Genders alternate unless the level wants only one: five persons are three of the first gender
  // and two of the other. A turn without a free name or face is skipped, not retried.
  for (int person = 0; person < level.personAmount_; ++person) {
    auto& faces = gender == FC_Gender::MALE ? menFaces : womenFaces;
    const auto name = names.GetRandomNameByGender(gender, cast.names, random);
    if (name && !faces.empty()) {
      cast.persons.push_back({*name, faces.back()});
      cast.names.push_back(*name);
      faces.pop_back();
    }
    if (!level.sameGender_) gender = Other(gender);
  }
  // Without this, men and women would take turns on the board.
  random.Shuffle(cast.persons);

  while (std::ssize(cast.names) < level.namesAmount_) {
    // Extra names belong to nobody. In a level of one gender they share it, or they would be easy
    // to rule out.
    const auto name = level.sameGender_ ? names.GetRandomNameByGender(gender, cast.names, random)
                                        : names.GetRandomName(cast.names, random);
    if (!name) break;
    cast.names.push_back(*name);
  }
  random.Shuffle(cast.names);

  if (std::ssize(cast.persons) < level.personAmount_ ||
      std::ssize(cast.names) < level.namesAmount_) {
    LogError("[FacesAndNames] There are too few names or faces for level {}", level.code_);
  }
  return cast;
}

int ComputeFinalScore(int errors, int persons) {
  // Two errors among five persons leave a quarter of kBestScore, with any fraction cut off. No
  // persons and no errors also count as equal, which gives 0.
  return errors == persons ? 0 : static_cast<int>(std::ldexp(kBestScore, -errors));
}

FC_BoardLayout FC_CellResizer::SetGLGparams2(int personAmount, float k) {
  for (const LayoutRow& row : kLayouts) {
    if (row.persons != personAmount) continue;
    // A width of 90 gives faces about 157.7 high and names about 43.7 high.
    const float width = row.cellWidth.WholeAt(k);
    return {
        row.columns, {width, width * kPersonHeightPerWidth}, {width, width * kNameHeightPerWidth}};
  }
  return {};
}

}  // namespace recollect
