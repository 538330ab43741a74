// When the next frame has work, and what it is for: a still screen sleeps until then, and a check
// that it does can name what keeps it awake.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>

#include "engine/ref.h"

namespace recollect {

class Component;

struct Due {
  enum class Kind : std::uint8_t {
    Nothing,   ///< Only an event from outside wakes the screen.
    Settling,  ///< The last frame did something, or a scene, a component or a quit waits.
    Step,      ///< A component's `SecondsUntilNextStep`.
    Routine,
    Tween,
    /// A slow motion's next pixel: it moves a little in every frame, and needs one only then.
    Motion,
  };

  /// Real seconds from the start of the last frame.
  double seconds = std::numeric_limits<double>::infinity();
  Kind kind = Kind::Nothing;
  /// The component whose step, routine or tween it is.
  Ref<const Component> by;
};

/// The first of the two on a tie.
inline const Due& Sooner(const Due& first, const Due& second) {
  return second.seconds < first.seconds ? second : first;
}

/// Such as "the steps of Menu/List (ScrollView)".
std::string Describe(const Due& due);

/// The name of a class without its namespaces, such as "ScrollView".
std::string ClassName(const std::type_info& type);

}  // namespace recollect
