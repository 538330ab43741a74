// Simple particles: small pieces thrown from the node's rectangle that fall, spin and fade.
#pragma once

#include <utility>
#include <vector>

#include "engine/graphic.h"
#include "engine/sprite.h"

namespace recollect {

struct Emitter {
  int burst = 24;         ///< Thrown at once by `Play`.
  float perSecond = 0;    ///< Thrown from then on, until `Stop`.
  float lifetime = 1.5f;  ///< Seconds.
  float speed = 220;      ///< At most, in units a second.
  float direction = 90;   ///< Degrees anticlockwise from the right.
  float spread = 360;     ///< The angle of the fan around that direction.
  float gravity = 300;
  Vec2 size{10, 5};
  std::vector<Color> colors{Color{}};
  Sprite sprite;  ///< Without one the pieces are small rounded boxes.
};

class Particles : public Graphic {
 public:
  explicit Particles(Emitter emitter) : emitter_(std::move(emitter)) {}

  void Play();
  /// Also takes away the pieces in the air.
  void Stop();
  bool IsPlaying() const { return emitting_ || !pieces_.empty(); }

  void Paint(Painter& painter) override;
  bool Describe(SeenNode& /*seen*/) override { return !pieces_.empty(); }

 private:
  struct Piece {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float age;
    Color color;
  };

  void OnUpdate() override;
  double SecondsUntilNextStep() const override { return IsPlaying() ? 0 : kNothingDue; }
  void OnDisable() override { Stop(); }
  void Throw();

  Emitter emitter_;
  std::vector<Piece> pieces_;
  bool emitting_ = false;
  float owed_ = 0;
};

}  // namespace recollect
