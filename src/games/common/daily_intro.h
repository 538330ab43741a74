// The panel on which a game of the daily run opens: which game comes now, and how to begin it.
#pragma once

#include "engine/node.h"

namespace recollect {

class LevelGame;

/// Covers the selector and takes all touches.
Node& AddDailyIntro(Node& root, LevelGame& manager);

}  // namespace recollect
