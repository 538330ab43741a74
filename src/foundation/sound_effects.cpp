/*
 * Searches from the front, so the first effect of a name wins; one without a clip is still
 * returned, after the warning.
 */
#include "foundation/sound_effects.h"

#include "engine/log.h"

namespace recollect {

const SoundEffect* SoundEffects::Get(std::string_view id) const {
  for (const SoundEffect& effect : _soundEffects) {
    if (effect.name != id) continue;
    if (!effect.clip) LogWarning(R"(Sound effect "{}" clip is null.)", id);
    return &effect;
  }
  LogWarning(R"(Sound effect "{}" doesn't exist.)", id);
  return nullptr;
}

}  // namespace recollect
