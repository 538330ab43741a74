// A node's place in the tree and its life. Its geometry is in node_placing.cpp.
#include "engine/node.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/pointer_target.h"
#include "engine/text_scan.h"

namespace recollect {
namespace {

Stage& TheStage() { return Engine::Current().stage(); }

// The cast also matches classes derived from `Kind`. A component that is of several kinds fills
// several slots.
template <class Kind>
void NoteIfKind(Component& component, Kind*& slot) {
  auto* match = dynamic_cast<Kind*>(&component);
  if (!match) return;
  if (slot) Fatal("Two components of one kind on the node " + component.node().Path());
  slot = match;
}

}  // namespace

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

// The root's own name is left out unless the node is the root: "Content" in "Panel" under the root
// gives "Panel/Content".
std::string Node::Path() const {
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Takes the first child of each name and never turns back: of two siblings called "Panel", only
// the earlier one is searched for "Panel/Content".
Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  Node* node = this;
  for (const std::string_view name : Split(path, '/')) {
    const auto child = std::find_if(node->children_.begin(), node->children_.end(),
                                    [name](const auto& other) { return other->name_ == name; });
    if (child == node->children_.end()) return nullptr;
    node = child->get();
  }
  return node;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  // A new node is itself active, so its state in the tree is simply its parent's.
  child.activeInTree_ = activeInTree_;
  ChildrenChanged();
  return child;
}

Node& Node::Instantiate(const Template& build) {
  Node& instance = build(*this);
  instance.Awaken();
  return instance;
}

// Handlers may destroy nodes, but their memory lasts until the frame's end: in this file, lists of
// plain pointers stay safe to walk.
void Node::Awaken() {
  for (Component* component : ComponentsInTree()) component->Create();
}

// `Detach` tells the old parent and clears `parent_`, so the new parent is set after it. Activity
// comes last, since it is worked out from the new parent. The new parent must not lie in this
// node's own subtree.
void Node::MoveTo(Node& parent) {
  if (dying_) return;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  parent.ChildrenChanged();
  RefreshActivity();
}

void Node::SetSiblingIndex(std::size_t index) {
  if (dying_) return;
  // Kept here because `Detach` clears `parent_`.
  Node& parent = *parent_;
  auto self = Detach();
  parent_ = &parent;
  // The index counts places among the other children. Of four children three remain after
  // `Detach`, so an index of 9 becomes 3, the last place.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, parent.children_.size()));
  parent.children_.insert(parent.children_.begin() + place, std::move(self));
}

void Node::KeepAcrossScenes() {
  persistent_ = true;
  if (parent_ != &TheStage().top()) MoveTo(TheStage().top());
}

// The order matters. The stage takes ownership first, so the memory outlasts the handlers. The
// whole subtree is then marked, so a handler that destroys or moves one of its nodes does nothing.
// Components hear that they are inactive before `OnDestroy`, and the refs expire last.
void Node::Destroy() {
  if (dying_) return;
  TheStage().destroyed_.push_back(Detach());
  MarkDying();
  const auto components = ComponentsInTree();
  for (Component* component : components) component->ReportActivity();
  for (Component* component : components) {
    // A component that was never told of its creation is not told of its end.
    if (component->created_) component->OnDestroy();
  }
  ExpireTree();
}

void Node::DestroyChildren() {
  // Walks a copy, because each `Destroy` takes the child out of `children_`.
  for (Node* child : Children()) child->Destroy();
}

Node& Node::SetActive(bool active) {
  if (active_ == active) return *this;
  active_ = active;
  if (parent_) parent_->ChildrenChanged();
  RefreshActivity();
  return *this;
}

Node& Node::SetOpacity(float opacity) {
  if (std::exchange(opacity_, std::clamp(opacity, 0.0f, 1.0f)) != opacity_)
    TheStage().MarkChanged();
  return *this;
}

Node& Node::SetClips(bool clips) {
  clips_ = clips;
  TheStage().MarkChanged();
  return *this;
}

Node& Node::SetTakesPointer(bool takesPointer) {
  if (std::exchange(takesPointer_, takesPointer) != takesPointer) TheStage().MarkChanged();
  return *this;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Set before the slots are filled, because the fatal message asks the component for its node's
  // path.
  added.node_ = this;
  NoteIfKind(added, graphic_);
  NoteIfKind(added, pointerTarget_);
  NoteIfKind(added, canvas_);
  NoteIfKind(added, layout_);
  // True only when this very component is the layout, so that adding others later does not
  // register the layout again.
  if (layout_ == &added) TheStage().layouts_.emplace_back(layout_);
  TheStage().hasNewComponents_ = true;
  TheStage().MarkChanged();
  return added;
}

std::vector<Component*> Node::ComponentsInTree() const {
  std::vector<Component*> components;
  CollectComponents(components);
  return components;
}

// A node's own components come before those of its children, and siblings follow in order.
// Handlers are called in this order too.
void Node::CollectComponents(std::vector<Component*>& components) const {
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(components);
}

// Hands ownership to the caller, who must store the result or the node is freed with it. The node
// must have a parent. That parent is told only once the child is out of its list.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  auto self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->ChildrenChanged();
  return self;
}

void Node::RefreshActivity() {
  // All flags first, so that every handler sees the whole tree in its new state.
  std::vector<Component*> changed;
  SpreadActivity(changed);
  // Routines stop in every component that went inactive before the first handler runs.
  for (Component* component : changed) {
    if (!component->node().activeInTree_) component->StopAllRoutines();
  }
  for (Component* component : changed) component->ReportActivity();
}

void Node::SpreadActivity(std::vector<Component*>& changed) {
  const bool activeInTree = active_ && !dying_ && (!parent_ || parent_->activeInTree_);
  // What lies below depends on this node only through this flag, so an unchanged flag ends the
  // walk. A hidden child of a node that is shown again stays inactive, and its subtree is not
  // visited.
  if (std::exchange(activeInTree_, activeInTree) == activeInTree) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(changed);
}

// Sets the flags without collecting components, as `Destroy` reports to all of them itself.
void Node::MarkDying() {
  dying_ = true;
  activeInTree_ = false;
  for (const auto& child : children_) child->MarkDying();
}

void Node::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

void Node::ChildrenChanged() const {
  if (layout_) layout_->Invalidate();
  TheStage().MarkChanged();
}

}  // namespace recollect
