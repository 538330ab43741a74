// A keyframe clip: curves that drive nodes below an `Animator`, and events at given times.
//
//     animator.AddClip("Open")
//         .Curve("Lid", Property::Rotation, {{0, 0}, {0.4f, 70, Ease::OutBack}})
//         .At(0.4f, chest, &Chest::Opened);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/ref.h"

namespace recollect {

class Node;

enum class Property : std::uint8_t {
  X,
  Y,
  OffsetX,
  OffsetY,
  Width,
  Height,
  Scale,
  ScaleX,
  ScaleY,
  Rotation,
  Opacity,
  Active,    ///< On while the latest key is above 0.
  SpacingX,  ///< Of the node's grid layout.
  SpacingY,
};

struct Key {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutQuad;  ///< Of the way from the key before to this one.
};

class Clip {
 public:
  /// Sets or replaces the curve of that property of the node at `path` ("" is the animator's own).
  /// The keys are in order of time.
  Clip& Curve(std::string path, Property property, std::vector<Key> keys);

  /// Adds an event, which is skipped once its owner is gone.
  Clip& At(float time, const Referable& owner, std::function<void()> action);
  template <class Owner, class Result, class Class>
  Clip& At(float time, Owner& owner, Result (Class::*method)()) {
    return At(time, owner, [&owner, method] { (owner.*method)(); });
  }

  /// Makes the clip last at least that long.
  Clip& Lasting(float seconds);
  Clip& Looping();

  float Length() const;
  /// Whether the clip only moves, turns and sizes nodes, with no events, switches or fades: it then
  /// needs a frame only when that has moved a pixel.
  bool OnlyMoves() const;
  /// How far the nodes that the clip drives move on the screen, in pixels, from where the clip
  /// puts them at `from` to where at `to`: each as `PixelsBetween` measures it, added up. For a
  /// clip that `OnlyMoves`.
  float PixelsMoved(Node& root, float from, float to) const;

 private:
  friend class Animator;
  struct Track {
    std::string path;
    Property property;
    std::vector<Key> keys;
  };
  struct Event {
    float time;
    Ref<const Referable> owner;
    std::function<void()> action;
  };

  void Sample(Node& root, float time) const;

  std::vector<Track> tracks_;
  std::vector<Event> events_;
  float minLength_ = 0;
  bool loops_ = false;
};

}  // namespace recollect
