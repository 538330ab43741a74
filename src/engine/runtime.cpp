/*
 * Forwards to the current Engine and its host, and keeps no state of its own.
 */
#include "engine/runtime.h"

#include "engine/engine.h"
#include "platform/clock.h"

namespace recollect {

// The float gets coarser as time grows: past 16384 seconds, neighbouring values are about 2 ms
// apart.
float GameTime() { return static_cast<float>(Engine::Current().gameTime()); }
float DeltaTime() { return Engine::Current().deltaTime(); }
float RealTime() { return static_cast<float>(TheHost().clock().RealSeconds()); }
std::uint64_t FrameCount() { return Engine::Current().frame(); }

float ScreenAspect() {
  const Rect viewport = Engine::Current().stage().viewport();
  // A viewport of 1600 by 900 gives about 1.78; a height of 0 gives no finite ratio.
  return viewport.width / viewport.height;
}

Vec2 PointerPixel() { return Engine::Current().input().pointer(); }

Host& TheHost() { return Engine::Current().host(); }
KeyValueStore& Prefs() { return TheHost().store(); }
Random& Rng() { return Engine::Current().random(); }
Scenes& TheScenes() { return Engine::Current().scenes(); }
Node& TreeTop() { return Engine::Current().stage().top(); }

void QuitApp() { Engine::Current().Quit(); }

}  // namespace recollect
