/*
 * Draws a goal as a mountain with a trail of camps, and moves the clouds of its sky. Show picks
 * picture and trail by GoalLevelOf and rebuilds all the children on each call, in an order that
 * lays camps over footprints and today's camp over both. A cloud draws its speed once at the
 * start; from then on SecondsUntilNextStep says when it next needs a frame and OnUpdate moves it
 * by the time that has passed.
 */
#include "daily/mountains.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

/// The camps from the foot to the summit, from the mountain's centre.
std::vector<Vec2> TrailOf(std::size_t level) {
  // clang-format off
  const std::array<std::vector<Vec2>, kGoalDays.size()> trails{{
      {{-52, -84}, {36, -40}, {0, 20}},
      {{-66, -82}, {-6, -76}, {54, -58}, {10, -38}, {-34, -18}, {16, 2}, {2, 40}},
      {{-84, -88}, {-46, -88}, {-8, -86}, {30, -83}, {68, -74}, {42, -50}, {4, -50},
       {-34, -46}, {-48, -16}, {-10, -14}, {28, -10}, {18, 20}, {-16, 24}, {0, 56}},
  }};
  // clang-format on
  return trails.at(level);
}

Node& AddDisc(Node& parent, std::string name, Color color, float size) {
  return AddShape(parent, std::move(name), color, kRound).node().Centre({size, size});
}

void AddFootprints(Node& trail, Vec2 from, Vec2 to) {
  constexpr float kStride = 8;
  // From {-52, -84} to {36, -40} is about 98.4 units, which makes 12 steps and 11 footprints, as
  // both ends are left to the camps. Camps less than two strides apart get none.
  const int steps = static_cast<int>(glm::distance(from, to) / kStride);
  for (int step = 1; step < steps; ++step) {
    AddDisc(trail, "Footprint", palette::kPaper, 4)
        .SetPosition(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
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
  // The search leaves out the last goal, so a miss ends on its index: 7 gives 1, while 14 and 5
  // both give 2.
  return std::find(kGoalDays.begin(), kGoalDays.end() - 1, days) - kGoalDays.begin();
}

void Mountains::Show(int goalDays, int today) const {
  constexpr float kPassedCampSize = 22;
  const std::size_t level = GoalLevelOf(goalDays);
  node().Get<Image>()->SetSprite(Sprite("daily/mountain_" + std::to_string(level + 1)));
  // Without this a second call would draw its trail over the first.
  node().DestroyChildren();

  const std::vector<Vec2> camps = TrailOf(level);
  const int count = static_cast<int>(camps.size());
  for (int i = 1; i < count; ++i) AddFootprints(node(), camps[i - 1], camps[i]);
  // A stored goal that is not on offer has more or fewer days than its trail has camps.
  const int reached = goalDays > 0 ? std::min(today, goalDays) * count / goalDays : 0;
  // Day 3 of 7 gives 3 * 7 / 7 = 3: two camps are marked as passed and the third is today's. Day 3
  // of a goal of 5, on the trail of 14 camps, gives 3 * 14 / 5 = 8.
  for (int i = 0; i < count; ++i) {
    (i + 1 < reached ? AddMark(node(), true, kPassedCampSize) : AddCampAhead(node()))
        .SetPosition(camps[i]);
  }
  // The division may round down to 0, as on day 1 of 30 with 14 camps; the first camp is used
  // then. Today's larger disc covers the plain camp drawn there.
  if (today > 0) AddTodaysCamp(node(), today).SetPosition(camps.at(std::max(reached, 1) - 1));
}

Mountains& AddMountains(Node& parent) {
  return AddImage(parent, "Mountains", {}).node().Centre(kMountainSize).Add<Mountains>();
}

void CloudAnimation::OnStart() { _speed = Rng().Between(_minSpeed, _maxSpeed); }

void CloudAnimation::OnUpdate() {
  Vec2 position = node().position();
  position.x -= _speed * DeltaTime();
  if (position.x > _maxDistance) position.x -= 2 * _maxDistance;
  // The shift by the whole span keeps the overshoot: with a limit of 310, -311 becomes 309.
  if (position.x < -_maxDistance) position.x += 2 * _maxDistance;
  node().SetPosition(position);
}

double CloudAnimation::SecondsUntilNextStep() const {
  const float pixelsPerSecond = _speed * glm::length(node().parent()->ToPixels().xAxis);
  // Put this way round, the test also catches a value that is not a number, and no division by
  // zero follows.
  if (!(pixelsPerSecond > 0)) return kNothingDue;
  if (node().IsInSight()) return 1 / pixelsPerSecond;
  const Rect seen = node().PixelRect();
  const Rect view = Engine::Current().stage().viewport();
  // On the right it drifts into sight; on the left it drifts away until it comes round.
  if (seen.x >= view.Max().x) return (seen.x - view.Max().x) / pixelsPerSecond;
  // The time until OnUpdate brings it round: at -300 with a limit of 310 and a speed of 10, one
  // second.
  if (seen.Max().x <= view.x) return (node().position().x + _maxDistance) / _speed;
  return kNothingDue;  // Beneath a screen: what uncovers it is a change, and a frame.
}

void AddCloud(Node& sky, Vec2 position, float scale) {
  Node& cloud = AddImage(sky, "Cloud", Sprite("daily/cloud")).node();
  auto& drift = cloud.Place(anchor::kTop, position, Vec2{110, 46} * scale).Add<CloudAnimation>();
  // The limits must be set before OnStart draws the speed from them.
  drift._minSpeed = 6;
  drift._maxSpeed = 14;
  drift._maxDistance = 310;  // Just beyond the widest screen.
}

}  // namespace recollect
