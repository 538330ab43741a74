// The whole game, as the window and the driver both start it.
#pragma once

namespace recollect {

class Engine;

/// Adds every scene, the one to launch into first.
void AddAppScenes(Engine& engine);

}  // namespace recollect
