/*
 * Turns a width-to-height ratio into a blend factor, clamped at both ends; halfway between the
 * limits, at 0.605, it gives 0.5.
 */
#include "games/common/aspect_factor.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/stage.h"

namespace recollect {

float AspectFactor(float aspect) {
  return (std::clamp(aspect, kNarrowestAspect, kWidestAspect) - kNarrowestAspect) /
         (kWidestAspect - kNarrowestAspect);
}

float AspectFactor() { return AspectFactor(ScreenAspect()); }

}  // namespace recollect
