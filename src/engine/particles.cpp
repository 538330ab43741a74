/*
 * Throws pieces at once and at a steady rate, moves them every frame and paints them until their
 * lifetime is over. `Play` starts this, `OnUpdate` carries it on, and `Stop`, which disabling also
 * calls, clears it.
 */
#include "engine/particles.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr float kSlowestShare = 0.4f;
constexpr float kFastestSpin = 420;
/// The last share of a piece's life, in which it fades.
constexpr float kFadingShare = 0.3f;
constexpr float kPieceRounding = 2;

}  // namespace

void Particles::Play() {
  for (int i = 0; i < emitter_.burst; ++i) Throw();
  emitting_ = emitter_.perSecond > 0;
}

void Particles::Stop() {
  emitting_ = false;
  pieces_.clear();
  MarkChanged();
}

void Particles::Throw() {
  Random& random = Rng();
  const Vec2 half = node().Size() / 2.0f;
  // Half the spread lies on either side: a direction of 90 and a spread of 60 give 60 to 120
  // degrees.
  const float heading = emitter_.direction + random.Between(-0.5f, 0.5f) * emitter_.spread;
  pieces_.push_back({
      .position = {random.Between(-half.x, half.x), random.Between(-half.y, half.y)},
      .velocity = Rotation(heading).xAxis * emitter_.speed * random.Between(kSlowestShare, 1),
      .angle = random.Between(0, 360),
      .spin = random.Between(-kFastestSpin, kFastestSpin),
      .age = 0,
      .color = random.Pick(emitter_.colors),
  });
}

void Particles::OnUpdate() {
  if (!IsPlaying()) return;
  const float seconds = DeltaTime();
  if (emitting_) owed_ += emitter_.perSecond * seconds;
  // The fraction is carried over: at 10 a second, a frame of 0.25 seconds owes 2.5, throws two and
  // keeps 0.5.
  while (owed_ >= 1) {
    owed_ -= 1;
    Throw();
  }
  for (Piece& piece : pieces_) {
    piece.velocity.y -= emitter_.gravity * seconds;
    piece.position += piece.velocity * seconds;
    piece.angle += piece.spin * seconds;
    piece.age += seconds;
  }
  // Removed before painting, so the share of life left in `Paint` stays above 0.
  std::erase_if(pieces_, [this](const Piece& piece) { return piece.age >= emitter_.lifetime; });
  MarkChanged();
}

void Particles::Paint(Painter& painter) {
  const Vec2 size = emitter_.size;
  decltype(DrawItem::what) look = DrawShape{kPieceRounding};
  if (emitter_.sprite) look = DrawSprite{emitter_.sprite.name()};
  for (const Piece& piece : pieces_) {
    // At age 1.2 of 1.5 a fifth of life is left, and 0.2 / 0.3 gives about 0.67.
    const float alpha = std::min(1.0f, (1 - piece.age / emitter_.lifetime) / kFadingShare);
    const Vec2 corner = piece.position - size / 2.0f;
    painter.Add({corner.x, corner.y, size.x, size.y}, piece.color.WithAlpha(piece.color.a * alpha),
                look, piece.angle);
  }
}

}  // namespace recollect
