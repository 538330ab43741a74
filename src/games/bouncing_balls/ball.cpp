/*
 * Builds a ball and plays its bounce. A ball carries one animation clip for each sport, and its
 * current sport decides which clip is played, so changing sport needs no new clips. A touch locks
 * the button and starts the clip, and a callback inside the clip unlocks it again; the lock
 * therefore depends on the clip running past that moment.
 */
#include "games/bouncing_balls/ball.h"

#include <string>

#include "games/bouncing_balls/sports.h"

namespace recollect {
namespace {

constexpr Vec2 kBallSize{88, 88};
constexpr Vec2 kBurstSize{160, 160};

// The moments of a bounce, in seconds.
constexpr float kTakeOff = 0.07f;  ///< Sooner than the second touch of a double tap.
constexpr float kTop = 0.3f;
constexpr float kLanding = 0.56f;
constexpr float kSquashed = 0.62f;
constexpr float kSettled = 0.72f;
constexpr float kEnd = 0.9f;

constexpr const char* kBody = "Face/Body";
constexpr const char* kBurst = "Face/Body/Burst";

// The two helpers share the timing. For a height of 46, `arc` gives an offset of 0 at the start,
// 46 at 0.3 s and 0 again at 0.56 s; `squash` begins only there, so the ball flattens after it has
// landed.
void AddBounce(BB_Balls& ball, const BB_Sport& sport) {
  const auto arc = [](float onGround, float atTop) {
    return std::vector<Key>{
        {0, onGround}, {kTop, atTop, Ease::OutQuad}, {kLanding, onGround, Ease::InQuad}};
  };
  const auto squash = [](float flattest) {
    return std::vector<Key>{{kLanding, 1}, {kSquashed, flattest}, {kSettled, 1}};
  };
  // The last key is at 0.72 s but the clip lasts 0.9 s, which leaves 0.18 s of stillness before a
  // routine waiting for the bounce goes on.
  ball.animator_->AddClip(sport.bounceClip)
      .Curve(kBody, Property::OffsetY, arc(0, sport.bounceHeight))
      .Curve(kBody, Property::ScaleX, squash(1.12f))
      .Curve(kBody, Property::ScaleY, squash(0.84f))
      .Curve("Face/Body/Picture", Property::Rotation,
             {{0, 0}, {kLanding, sport.spin, Ease::OutQuad}})
      .Curve("Face/Shadow", Property::Scale, arc(1, 0.6f))
      .Curve(kBurst, Property::Active, {{0, 1}, {kLanding, 0}})
      .Curve(kBurst, Property::Scale, arc(0.7f, 1))
      .At(kTakeOff, ball, [&ball] { ball.button_->SetInteractable(true); })
      .Lasting(kEnd);
}

}  // namespace

void BB_Balls::SetupBall(BB_Theme type) {
  balltype = type;
  ballGraphic->SetSprite(Sprite(SportOf(type).ball));
  // Needed here because the clip below is stopped at once and never reaches the callback that
  // would unlock the button.
  button_->SetInteractable(true);
  // The first pose of a bounce is the ball at rest, but for its burst.
  StartAnimation();
  animator_->Stop();
  node().Find(kBurst)->Hide();
}

void BB_Balls::StartAnimation() { animator_->Play(SportOf(balltype).bounceClip); }

Routine BB_Balls::Bounce() {
  StartAnimation();
  return animator_->Finished();
}

void BB_Balls::BallTouched() {
  // Locked until the clip reaches 0.07 s: a second touch after 0.05 s is dropped, while one after
  // 0.1 s starts the bounce anew.
  button_->SetInteractable(false);
  StartAnimation();
}

BB_Balls& AddBall(Node& parent, int number) {
  PushButton& button = AddBareButton(parent, "Ball_" + std::to_string(number));
  auto& ball = button.node().Centre(kBallSize).Add<BB_Balls>();
  ball.ballNumber = number;
  ball.ballClip = AudioClip("bouncing_balls/ball_" + std::to_string(number));
  ball.button_ = button;

  AddImage(button.face(), "Shadow", Sprite("bouncing_balls/shadow"))
      .node()
      .Place(anchor::kBottom, {0, -8}, {72, 24});
  // With its origin at the foot, the body is squashed toward the ground instead of toward its
  // middle.
  Node& body = button.face().AddChild("Body").SetOrigin(anchor::kBottom);
  AddImage(body, "Burst", Sprite("bouncing_balls/burst")).node().Centre(kBurstSize).Hide();
  ball.ballGraphic = AddImage(body, "Picture", {});

  ball.animator_ = button.node().Add<Animator>();
  for (const BB_Sport& sport : kSports) AddBounce(ball, sport);
  return ball;
}

}  // namespace recollect
