#include "engine/ease.h"

namespace recollect {
namespace {

/// Goes back by a tenth of the way before it sets off.
float InBack(float t) {
  constexpr float kOvershoot = 1.7f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and two ever lower hops, all under the same gravity.
float OutBounce(float t) {
  const float time = t * 2.5f;
  if (time < 1) return time * time;
  if (time < 2) return 0.75f + (time - 1.5f) * (time - 1.5f);
  return 0.9375f + (time - 2.25f) * (time - 2.25f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutQuart: return 1 - left * left * left * left;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace recollect
