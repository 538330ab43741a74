// A component gives a node its behaviour or its looks. It owns the routines, tweens, delayed calls
// and subscriptions that it starts, and they end with it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace recollect {

class Node;
struct Box;

/// What `Component::SecondsUntilNextStep` says while a component waits for a change.
inline constexpr double kNothingDue = std::numeric_limits<double>::infinity();

/// For the `SecondsUntilNextStep` of a component that `MovesByThePixel`: seconds from the last
/// frame, looked for a 60th of a second at a time and `longest` at most, until `pixelsMoved`, how
/// far the motion will have moved on the screen after that many seconds, comes to a pixel.
double SecondsUntilAPixel(const std::function<float(double seconds)>& pixelsMoved, double longest);

/// How far a slow motion moves `node` on the screen, in pixels, as it takes its box from `from` to
/// `to`: the farthest that any point of the box moves. That is always one of its corners, whatever
/// the box does, so a motion paced by it changes no pixel by more than one between two frames,
/// and asks for no frame sooner.
float PixelsBetween(const Node& node, const Box& from, const Box& to);

/// Who is offered a back-key press first.
enum class BackLayer : std::uint8_t { System, Popup, Overlay, Scene };

class Component : public Referable {
 public:
  /// Not yet known in the constructor: use `OnCreate`.
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active with all of its ancestors.
  bool IsActive() const;

  /// Runs the routine up to its first wait. It stops when the node is deactivated, and does not
  /// start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  Tween StartTween();
  /// Also drops the calls that `CallLater` has not made yet.
  void StopAllTweens();
  /// After that much game time.
  Tween CallLater(float seconds, std::function<void()> function);

  /// While this component is active, offers back-key presses to `handler`, which says whether it
  /// acted. The first that acts consumes the press; within a layer the latest is asked first.
  void HandleBackKey(BackLayer layer, std::function<bool()> handler);

 protected:
  /// Once, active or not, when the scene or template is completely built and wired.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame in which the component is active.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnLowMemory() {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Stage;

  // A component that does not override a step is never called for it again. These are private so
  // that an override cannot call them by mistake.
  virtual void OnUpdate() { hearsUpdate_ = false; }
  /// Every `kFixedStepSeconds` of game time.
  virtual void OnFixedUpdate() { hearsFixedUpdate_ = false; }
  /// After the routines, together with the tweens.
  virtual void OnAnimate() { hearsAnimate_ = false; }
  /// Real seconds until the steps above have work again, if nothing happens before: 0 for every
  /// frame, infinity for only after a frame in which something happened, which always comes next
  /// anyway. A still screen sleeps for as long as every component lets it, so one that only answers
  /// changes must not say 0.
  virtual double SecondsUntilNextStep() const { return 0; }
  /// Whether the steps move the node a little in every frame, as a slow drift does, while
  /// `SecondsUntilNextStep` is how long the motion takes to move a pixel on the screen: it needs no
  /// frame sooner, though a frame that comes sooner for anything else moves it too.
  virtual bool MovesByThePixel() const { return false; }

  void Create();
  /// Reports a change of `IsActive` that has not been reported yet.
  void ReportActivity();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool reportedActive_ = false;
  bool started_ = false;
  bool hearsUpdate_ = true;
  bool hearsFixedUpdate_ = true;
  bool hearsAnimate_ = true;
};

}  // namespace recollect
