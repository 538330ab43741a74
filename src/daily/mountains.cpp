#include "daily/mountains.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/random.h"
#include "engine/runtime.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

/// The bends of a path from the foot to the summit, in the drawing's own coordinates (y down).
using Trail = std::vector<Vec2>;

Trail TrailOf(std::size_t level) {
  const std::array<Trail, kGoalDays.size()> trails{
      Trail{{92, 198}, {190, 156}, {132, 126}, {150, 88}},
      Trail{{84, 194}, {208, 166}, {112, 134}, {174, 110}, {152, 70}},
      Trail{{66, 199}, {228, 184}, {96, 150}, {196, 124}, {128, 98}, {150, 54}},
  };
  return trails.at(level);
}

float LengthOf(const Trail& trail) {
  float length = 0;
  for (std::size_t i = 1; i < trail.size(); ++i) length += glm::distance(trail[i - 1], trail[i]);
  return length;
}

/// From the mountain's centre, y up.
Vec2 PointAlong(const Trail& trail, float distance) {
  Vec2 point = trail.back();
  for (std::size_t i = 1; i < trail.size(); ++i) {
    const float leg = glm::distance(trail[i - 1], trail[i]);
    if (distance <= leg) {
      point = Lerp(trail[i - 1], trail[i], distance / leg);
      break;
    }
    distance -= leg;
  }
  return (point - kMountainSize / 2.0f) * Vec2{1, -1};
}

Node& AddDisc(Node& parent, std::string name, Color color, float size) {
  return AddShape(parent, std::move(name), color, kRound).node().Centre({size, size});
}

Node& AddCampAhead(Node& trail) {
  Node& camp = AddDisc(trail, "Camp", palette::kWhite, 17);
  AddDisc(camp, "Middle", palette::kQuiet, 8);
  return camp;
}

Node& AddTodaysCamp(Node& trail, int today) {
  Node& camp = AddDisc(trail, "Today", palette::kWhite, 38);
  AddDisc(camp, "Middle", palette::kAction, 32);
  AddText(camp, "Day", type::kHeading, std::to_string(today));
  return camp;
}

}  // namespace

std::size_t GoalLevelOf(int days) {
  return std::find(kGoalDays.begin(), kGoalDays.end() - 1, days) - kGoalDays.begin();
}

void Mountains::Show(int goalDays, int today) const {
  constexpr float kFootprintSpacing = 9;
  constexpr float kPassedCampSize = 22;
  const std::size_t level = GoalLevelOf(goalDays);
  node().Get<Image>()->SetSprite(Sprite("daily/mountain_" + std::to_string(level + 1)));
  node().DestroyChildren();

  const Trail trail = TrailOf(level);
  const float length = LengthOf(trail);
  for (int step = 0; step < static_cast<int>(length / kFootprintSpacing); ++step) {
    AddDisc(node(), "Footprint", palette::kPaper, 4)
        .SetPosition(PointAlong(trail, static_cast<float>(step) * kFootprintSpacing));
  }

  // A stored goal may be any number; the trail has room for the longest on offer.
  const int camps = std::clamp(goalDays, 2, kGoalDays.back());
  const auto placeOf = [&](int day) {
    return PointAlong(trail, length * static_cast<float>(day - 1) / static_cast<float>(camps - 1));
  };
  for (int day = 1; day <= camps; ++day) {
    (day < today ? AddMark(node(), true, kPassedCampSize) : AddCampAhead(node()))
        .SetPosition(placeOf(day));
  }
  if (today > 0) AddTodaysCamp(node(), today).SetPosition(placeOf(today));
}

Mountains& AddMountains(Node& parent) {
  return AddImage(parent, "Mountains", {}).node().Centre(kMountainSize).Add<Mountains>();
}

void CloudAnimation::OnStart() { _speed = Rng().Between(_minSpeed, _maxSpeed); }

void CloudAnimation::OnUpdate() {
  Vec2 position = node().position();
  position.x -= _speed * DeltaTime();
  if (position.x > _maxDistance) position.x -= 2 * _maxDistance;
  if (position.x < -_maxDistance) position.x += 2 * _maxDistance;
  node().SetPosition(position);
}

void AddCloud(Node& sky, Vec2 position, float scale) {
  Node& cloud = AddImage(sky, "Cloud", Sprite("daily/cloud")).node();
  auto& drift = cloud.Place(anchor::kTop, position, Vec2{110, 46} * scale).Add<CloudAnimation>();
  drift._minSpeed = 6;
  drift._maxSpeed = 14;
  drift._maxDistance = 310;  // Just beyond the widest screen.
}

}  // namespace recollect
