// A node of the scene tree: a named, anchored rectangle that carries components. The tree owns its
// nodes; whoever keeps one beyond a call holds a `Ref<Node>`.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/box.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace recollect {

class Canvas;
class Graphic;
class Layout;
class PointerTarget;

/// Builds a piece of tree under the parent and returns its top node.
using Template = std::function<Node&(Node& parent)>;

class Node final : public Referable {
 public:
  // The tree.

  const std::string& name() const { return name_; }
  Node& SetName(std::string name);
  /// Names from the root, joined by "/".
  std::string Path() const;

  Node* parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node& Child(std::size_t index) const { return *children_.at(index); }
  /// A copy of the list, so that the children may be destroyed or moved while it is walked.
  std::vector<Node*> Children() const;
  /// The descendant at a path of names such as "Panel/Content"; "" is this node.
  Node* Find(std::string_view path);

  /// The new child fills this node and is drawn over its earlier siblings.
  Node& AddChild(std::string name);
  /// Builds the template under this node and awakens it.
  Node& Instantiate(const Template& build);
  /// Tells the new components in and below this node of their creation now. Otherwise they hear of
  /// it once the running step of the frame is over.
  void Awaken();

  /// Becomes the last child of `parent`.
  void MoveTo(Node& parent);
  void SetSiblingIndex(std::size_t index);
  /// Becomes a root that scene loads leave alone.
  void KeepAcrossScenes();

  /// Leaves the tree and empties every `Ref` at once; the memory is freed at the frame's end.
  void Destroy();
  void DestroyChildren();

  // Components.

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Every `T` in and below this node, in tree order, inactive ones included.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Component* component : ComponentsInTree()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  T* FindFirst() const {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  // Showing.

  bool active() const { return active_; }
  /// Active together with all of its ancestors.
  bool IsActiveInTree() const { return activeInTree_; }
  Node& SetActive(bool active);
  Node& Show() { return SetActive(true); }
  Node& Hide() { return SetActive(false); }

  /// Multiplies the alpha of everything in and below this node.
  float opacity() const { return opacity_; }
  Node& SetOpacity(float opacity);
  /// Cuts off what is drawn, and what takes the pointer, outside this node's rectangle.
  Node& SetClips(bool clips);
  /// When off, the pointer passes through everything in and below this node.
  bool takesPointer() const { return takesPointer_; }
  Node& SetTakesPointer(bool takesPointer);

  // Placing.

  /// A fixed size, with the node's `anchor` point at `position` from the same point of the parent.
  Node& Place(Vec2 anchor, Vec2 position, Vec2 size);
  Node& Centre(Vec2 size, Vec2 position = {0, 0}) { return Place(anchor::kCentre, position, size); }
  Node& Fill(Insets insets = {});
  /// Along one edge of the parent; the inset of the opposite edge is not used.
  Node& DockTop(float height, Insets insets = {});
  Node& DockBottom(float height, Insets insets = {});
  Node& DockLeft(float width, Insets insets = {});
  Node& DockRight(float width, Insets insets = {});

  const Box& box() const { return box_; }
  Node& SetBox(const Box& box);
  Node& SetAnchors(Vec2 min, Vec2 max);
  Vec2 position() const { return box_.position; }
  Node& SetPosition(Vec2 position);
  Vec2 Size() const;
  /// A length that is set no longer follows the parent's.
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width);
  Node& SetHeight(float height);
  Node& SetOffset(Vec2 offset);
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale(Vec2{scale, scale}); }
  Node& SetRotation(float degrees);
  Node& SetOrigin(Vec2 origin);

  /// From the node's own space, with (0, 0) at its centre, to pixels from the screen's top left.
  Transform ToPixels() const;
  /// From its own space to its parent's, where the parent is that size: its box's `TransformIn`,
  /// kept until the box changes or the parent's size does.
  const Transform& InParent(Vec2 parentSize) const;
  Rect PixelRect() const;
  /// Some of its rectangle lies on the canvas, and not all that it draws lies beneath an opaque
  /// screen. An endless motion rests while it is out of sight.
  bool IsInSight() const;
  /// Where this node's centre lies in the space of `other`.
  Vec2 CentreIn(const Node& other) const { return other.ToPixels().Unmap(ToPixels().origin); }
  /// Moves the node so that its centre lies on that pixel.
  Node& CentreOnPixel(Vec2 pixel);

 private:
  friend class Stage;
  friend class DrawOrder;

  explicit Node(std::string name) : name_(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsInTree() const;
  void CollectComponents(std::vector<Component*>& components) const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  void MarkDying();
  void ExpireTree();
  Node& SetLength(int axis, float length);
  void ChildrenChanged() const;
  /// After its box has changed: `InParent` works it out again.
  void ForgetPlacing() { inParentOf_ = Vec2(std::numeric_limits<float>::quiet_NaN()); }

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Box box_;
  float opacity_ = 1;
  bool active_ = true;
  bool activeInTree_ = true;
  bool clips_ = false;
  bool takesPointer_ = true;
  bool persistent_ = false;
  bool dying_ = false;

  // The components that every frame asks for; a node has at most one of each.
  Graphic* graphic_ = nullptr;
  PointerTarget* pointerTarget_ = nullptr;
  Canvas* canvas_ = nullptr;
  Layout* layout_ = nullptr;

  /// Where its box puts it in its parent: see `InParent`.
  mutable Transform inParent_;
  /// The parent's size that `inParent_` was worked out for: none while the box has changed since.
  mutable Vec2 inParentOf_{std::numeric_limits<float>::quiet_NaN()};

  /// How many nodes have been made.
  static inline std::atomic<std::uint64_t> made_{0};
  /// Nodes are numbered in the order that they are made, so that the draw list can tell one made
  /// since it was built, even in the memory of one gone since.
  const std::uint64_t number_ = made_.fetch_add(1, std::memory_order_relaxed);
};

}  // namespace recollect
