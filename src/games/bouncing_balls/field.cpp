/*
 * Lays out a sport's field and runs the cheering wave over its balls. All nine balls are built
 * once and then only shown, hidden and moved, so a field can be set up again for another sport or
 * number. The shown balls are always the first ones in the list, which the wave relies on to know
 * where to stop.
 */
#include "games/bouncing_balls/field.h"

#include <array>

#include "games/bouncing_balls/sports.h"

namespace recollect {
namespace {

constexpr Vec2 kFieldSize{360, 500};
constexpr Vec2 kCrowdTile{144, 52};
/// The status line has to stand out in front of it.
constexpr float kCrowdOpacity = 0.55f;
/// From one ball to the next; the rows leave room for a bounce.
constexpr Vec2 kPitch{110, 146};
constexpr float kWaveStepSeconds = 0.12f;
constexpr float kWavePauseSeconds = 1.2f;

/// The balls in each row, from the top, for one ball, two balls, and so on.
constexpr std::array<std::array<int, 3>, kMostBalls> kFormations{
    {{1}, {2}, {3}, {2, 2}, {2, 1, 2}, {3, 3}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}}};

// Takes 1 to 9 balls; `at` throws for other numbers. Rows are centred across, then the block is
// raised by half its depth. Five balls make rows of 2, 1 and 2: x is -55 and 55, then 0, then -55
// and 55, while y runs 0, -146, -292 and becomes 146, 0, -146. Formations with fewer than three
// rows are filled up with zeros, which add no places.
std::vector<Vec2> PlacesOf(int balls) {
  const auto& formation = kFormations.at(balls - 1);
  std::vector<Vec2> places;
  for (std::size_t row = 0; row < formation.size(); ++row) {
    const float middle = static_cast<float>(formation[row] - 1) / 2;
    for (int column = 0; column < formation[row]; ++column) {
      places.push_back(kPitch *
                       Vec2(static_cast<float>(column) - middle, -static_cast<float>(row)));
    }
  }
  const float rise = -places.back().y / 2;
  for (Vec2& place : places) place.y += rise;
  return places;
}

}  // namespace

void BB_Field::SetUp(BB_Theme theme, int activeBalls) {
  gameField->SetSprite(Sprite(SportOf(theme).field));
  background->SetColor(SportOf(theme).background);
  for (const auto& ball : balls) ball->node().Hide();
  const std::vector<Vec2> places = PlacesOf(activeBalls);
  for (std::size_t i = 0; i < places.size(); ++i) {
    balls[i]->node().Show().SetPosition(places[i]);
    balls[i]->SetupBall(theme);
  }
}

Routine BB_Field::Wave() {
  for (;;) {
    for (const auto& ball : balls) {
      // The bounces are started without waiting for their end, so they overlap: with four balls
      // the last starts 0.48 s into the wave, while the first is still in its 0.9 s clip.
      if (!ball->IsActive()) break;
      co_await Seconds(kWaveStepSeconds);
      ball->StartAnimation();
    }
    co_await Seconds(kWavePauseSeconds);
  }
}

BB_Field& AddStadium(Shape& background, Node& place, float crowdTop) {
  AddImage(background.node(), "Crowd", Sprite("bouncing_balls/crowd_tile"))
      .SetTiles(kCrowdTile)
      .node()
      .DockTop(kCrowdTile.y, {.top = crowdTop})
      .SetOpacity(kCrowdOpacity);
  Image& picture = AddImage(place, "Field", {});
  Node& node = picture.node().Centre(kFieldSize);
  node.Add<ScaleToFit>();
  auto& field = node.Add<BB_Field>();
  field.gameField = picture;
  field.background = background;
  // The number equals the ball's index in the list, so it can be used to look the ball up again.
  for (int number = 0; number < kMostBalls; ++number)
    field.balls.emplace_back(AddBall(node, number));
  return field;
}

}  // namespace recollect
