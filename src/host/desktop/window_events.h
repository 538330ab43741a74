// Turns what SDL reports into the events that the engine knows.
#pragma once

#include <vector>

#include "host/desktop/window.h"
#include "platform/host.h"

namespace recollect {

/// Empties SDL's queue, and keeps the window's own state up to date as it does.
std::vector<HostEvent> TakeWindowEvents(Window& window);

}  // namespace recollect
