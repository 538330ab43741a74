// The stage owns the tree, fits it onto the screen and takes components through their life.
#pragma once

#include <memory>
#include <vector>

#include "engine/due.h"
#include "engine/node.h"

namespace recollect {

/// A canvas is this many units high and as wide as the screen's aspect makes it. A screen outside
/// the two aspects shows the nearer one, centred.
inline constexpr float kCanvasHeight = 667;
inline constexpr float kNarrowestAspect = 0.46f;
inline constexpr float kWidestAspect = 0.75f;

class Stage {
 public:
  Stage();

  /// The parent of the scene's root and of every node that outlives scenes.
  Node& top() const { return *top_; }
  /// The pixels that the canvas covers.
  Rect viewport() const { return viewport_; }
  Transform CanvasToPixels() const;
  void FitTo(Vec2 pixelSize);

  /// Counts every change that can be seen, so that unchanged frames are not drawn.
  std::uint64_t version() const { return version_; }
  void MarkChanged() { ++version_; }
  /// A change of that node's box. Made by the step of a slow motion to a node that the motion
  /// moves, its own or one below it, it is one of the motion's changes.
  void MarkMoved(const Node& node);
  /// Of the changes, those that slow motions made: see `Component::MovesByThePixel`. Whatever
  /// else their steps change counts as any other change.
  std::uint64_t changesByMotions() const { return changesByMotions_; }

  /// Creates and starts the components that are still waiting for it.
  void Settle();
  void Update();
  void FixedUpdate();
  void Animate();
  void LayOut();
  /// Also brings up to date the layouts of that part of the tree that are out of the frame's
  /// layout step only because something above them is hidden, and that do nothing but place.
  void LayOutHidden(Node& node);
  void FreeDestroyedNodes() { destroyed_.clear(); }
  /// In real seconds from the start of the frame until a component has work for its steps: see
  /// `Component::SecondsUntilNextStep`.
  Due NextStepDue() const;

  void ReportPause(bool paused);
  void ReportFocus(bool focused);
  void ReportLowMemory();
  void ReportQuit();

  void DestroySceneRoots();
  void DestroyAllRoots();

 private:
  friend class Component;
  friend class Node;
  using Components = std::vector<Ref<Component>>;

  void StartComponent(Component& component);
  void Step(Components& components, void (Component::*step)(), bool Component::*hears);
  void Broadcast(const std::function<void(Component&)>& report);

  std::unique_ptr<Node> top_;
  Rect viewport_;
  std::uint64_t version_ = 1;
  std::uint64_t laidOutVersion_ = 0;
  std::uint64_t changesByMotions_ = 0;
  /// The node of the slow motion whose step is running.
  const Node* moving_ = nullptr;
  bool hasNewComponents_ = false;
  Components toStart_;
  Components updated_;
  Components fixedUpdated_;
  Components animated_;
  std::vector<Ref<Layout>> layouts_;
  std::vector<std::unique_ptr<Node>> destroyed_;
};

}  // namespace recollect
