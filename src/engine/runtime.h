// Short ways to the parts of the running engine that most code needs.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/key_value_store.h"

namespace recollect {

class Host;
class Node;
class Random;
class Scenes;

inline constexpr float kFixedStepSeconds = 0.02f;

/// Seconds of game time at the start of this frame. It stands still while the app is paused.
float GameTime();
/// The game time that this frame covers: a third of a second at most.
float DeltaTime();
/// Seconds since the program started.
float RealTime();
std::uint64_t FrameCount();

/// The canvas's width divided by its height.
float ScreenAspect();
/// Where the pointer was last seen, in pixels from the top left.
Vec2 PointerPixel();

Host& TheHost();
KeyValueStore& Prefs();
Random& Rng();
Scenes& TheScenes();
/// The parent of the scene and of the nodes that outlive it: `TreeTop().FindFirst<T>()`.
Node& TreeTop();

/// Ends the app in order once this frame is over.
void QuitApp();

}  // namespace recollect
