// What a player can see and press right now, as plain data for the driver and the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace recollect {

struct SeenNode {
  std::string path;  ///< Names from the root, joined by "/".
  Rect rect;         ///< In pixels from the top left.
  Rect clip;         ///< The part of the screen that it may draw on.
  std::string sprite;
  bool greyscale = false;
  std::optional<Color> color;       ///< With inherited opacity.
  std::optional<std::string> text;  ///< Without colour marks.
  bool overflows = false;
  bool isControl = false;  ///< It acts on the pointer, rather than only keeping it out.
  bool tappable = false;   ///< A press at its centre would reach it now.
};

/// Each active node that shows something or takes the pointer and lies at least partly in view,
/// in drawing order.
std::vector<SeenNode> LookAtScreen();

}  // namespace recollect
