// Everything that the program needs from the world around it. A port implements this.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace recollect {

class Assets;
class AudioDevice;
class Clock;
class Device;
class Display;
class KeyValueStore;
struct Clients;

struct HostEvent {
  enum class Kind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerGone,  ///< The finger lifted, or the mouse left the window: nothing is pointed at.
    Wheel,
    Back,
    Pause,
    Resume,
    FocusLost,
    FocusGained,
    LowMemory,
    Link,
    Exposed,  ///< The picture was lost and must be drawn again.
    Quit,
  };

  Kind kind;
  Vec2 pixel{0, 0};   ///< From the top left of the screen.
  float notches = 0;  ///< Of the wheel; positive goes down the list.
  std::string link;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual Assets& assets() = 0;
  virtual AudioDevice& audio() = 0;
  virtual Clients& clients() = 0;
  virtual Clock& clock() = 0;
  virtual Device& device() = 0;
  virtual Display& display() = 0;
  virtual KeyValueStore& store() = 0;

  /// The link that the app was launched with, or "".
  virtual std::string LaunchLink() const = 0;
  /// Seeds the engine's generator.
  virtual std::uint64_t RandomSeed() const = 0;

  /// What happened since the last call, in order.
  virtual std::vector<HostEvent> TakeEvents() = 0;

  /// Queues work for the start of the next frame. The one call that any thread may make.
  virtual void Post(std::function<void()> work) = 0;
  /// Runs what was posted before this call, and says whether there was any.
  virtual bool RunPostedWork() = 0;
};

}  // namespace recollect
